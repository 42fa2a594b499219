/*
 * Resolves image uris against the search folders and keeps the library manager as state of the
 * current process.
 */
#include "host/assets/IAssetLibraryManager.h"

#include <algorithm>
#include <memory>

#include "host/store/RSeProcess.h"

namespace quenbrook::platform::assets {
namespace {

struct Installation {
    std::unique_ptr<IAssetLibraryManager> manager = std::make_unique<IAssetLibraryManager>();
};

}  // namespace

bool IPathResolver::Resolve(const UTF8String& uri, UTF8String& path) const {
    // Joins folder and uri as they stand, which is why a folder must end with its separator.
    const auto holdsImage = [&](const UTF8String& folder) { return images_.contains(folder + uri); };
    // Folders are tried in the order they were added, so an earlier one hides a same-named image
    // in a later one.
    const auto folder = std::ranges::find_if(folders_, holdsImage);
    if (folder == folders_.end()) return false;
    path = *folder + uri;
    return true;
}

const std::vector<Rgba>* IPathResolver::ReadImage(const UTF8String& uri) const {
    UTF8String path;
    // The lookup cannot throw, since Resolve yields only paths that it found among the images.
    return Resolve(uri, path) ? &images_.at(path) : nullptr;
}

IAssetLibraryManager* GetIAssetLibraryManager() { return RSeProcess::Current().State<Installation>().manager.get(); }

// Destroys the manager, so pointers obtained earlier dangle; the holder remains with a null
// pointer.
void UninstallAssetLibrary() { RSeProcess::Current().State<Installation>().manager.reset(); }

}  // namespace quenbrook::platform::assets
