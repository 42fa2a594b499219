#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "host/assets/IPropertyConstTable.h"
#include "host/assets/PlatformString.h"

namespace quenbrook::platform::assets {

/// Finds the image files of assets.
class IPathResolver {
public:
    /// The file that `uri` names: itself, or the first of that name below a search folder. False, with `path`
    /// untouched, when there is no such file.
    bool Resolve(const UTF8String& uri, UTF8String& path) const;

    /// The pixels of the image that `uri` resolves to; null when it resolves to none.
    const std::vector<Rgba>* ReadImage(const UTF8String& uri) const;

    // Authoring.
    /// `folder` ends with its separator.
    void AddSearchFolder(UTF8String folder) { folders_.push_back(std::move(folder)); }
    void AddImage(const UTF8String& path, std::vector<Rgba> pixels) { images_[path] = std::move(pixels); }

private:
    std::vector<UTF8String> folders_{UTF8String()};
    std::unordered_map<UTF8String, std::vector<Rgba>> images_;
};

/// The material libraries of the running host.
class IAssetLibraryManager {
public:
    IPathResolver& GetPathResolver() { return resolver_; }

private:
    IPathResolver resolver_;
};

/// Loaded on first use. Null on a host that has no material library.
IAssetLibraryManager* GetIAssetLibraryManager();

// Authoring.
void UninstallAssetLibrary();

}  // namespace quenbrook::platform::assets
