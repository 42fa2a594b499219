#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "geometry/style/JsonNode.h"
#include "host/assets/IAssetInstance.h"

/// An image or data file that a material document names.
class AssetFileReference {
public:
    using Text = quenbrook::platform::assets::UTF8String;

    AssetFileReference(Text uri, Text path, bool absolute)
        : uri_(std::move(uri)), path_(std::move(path)), absolute_(absolute) {}

    /// As written into the document.
    Text Uri() const { return uri_; }

    /// The file to read; empty when the library cannot find it.
    Text Path() const { return path_; }

    /// Whether the asset named the file by an absolute uri.
    bool IsAbsolute() const { return absolute_; }

private:
    Text uri_;
    Text path_;
    bool absolute_;
};

/// Writes a material asset, and depth first the assets connected to it, as one JSON document. Assets get the ids "0",
/// "1", ... as they are met, and absolute uris become names below that of the asset.
class LumoraAssetJsonWriter {
public:
    using Text = quenbrook::platform::assets::UTF8String;
    using Asset = quenbrook::platform::assets::IAssetInstance;

    /// The asset's id; empty when the asset has no definition or the host no asset library.
    Text WriteAsset(const Asset& asset);

    /// Prints what has been written, and appends its files in the order of their uris.
    void WriteDocument(Text& text, std::vector<AssetFileReference>& files);

private:
    using Property = quenbrook::platform::assets::IPropertyConstTable::IProperty;
    struct Visit;

    Text AssetId(const Asset* asset);
    Text Meet(const Asset* asset, std::vector<Visit>& path);
    void WriteNextProperty(Visit& visit);
    void Finish(Visit& visit);
    JsonNode WriteProperty(const Property& property, const std::vector<Text>& connections);
    void WriteUri(const Property::IUriValue& value, bool namesFile, JsonNode& object);
    void RegisterFile(Text& uri);
    Text NextAssetId();
    Text NextFileNumber();

    std::unordered_map<const Asset*, Text> assetIds_;
    std::map<Text, JsonNode> assetObjects_;
    std::uint32_t nextAssetId_ = 0;
    std::map<Text, AssetFileReference> files_;
    std::vector<Text> topLevelIds_;
    Text assetName_;
    std::uint32_t nextFileNumber_ = 1;
};
