#pragma once

#include <optional>

#include "kvx/api/EventManager.h"
#include "kvx/api/IComponent.h"
#include "kvx/extension_data/AttributeExtensionData.h"
#include "kvx/extension_data/NUVXUFRNotificationExtensionData.h"
#include "producer/core/INamedFile.h"
#include "producer/file/FileObject.h"

class FWxSceneDoc;

/// The root of the object graph, or the file that wraps one component of an assembly.
class VelkorFile final : public FileObject, public INamedFile {
public:
    /// The root file, without children yet. Both arguments may be null.
    VelkorFile(FWxSceneDoc* document, const KVX::EventManager* events);

    /// The file at `path` whose only child is `component`.
    VelkorFile(const KVX::IComponent& component, KVX::UTF16String path);

    /// Builds and registers the document's part or assembly, and makes it the child of this root file. A document of
    /// another kind gives no child. Defined in producer/, above the parts and assemblies that it makes.
    void LoadRootComponent();

    KVX::UTF16String Label() const override;
    KVX::UTF16String FileName() const override;

    /// The root file answers the viewer's attribute definitions, the viewer's camera and the notification record.
    KVX::IsValueSpecifiedEnum ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                    KVX::ExtensionDataContent& content) override;
    KVX::IsValueSpecifiedEnum ExtensionDataChangeKeyByTypeId(const KVX::UTF8String& typeId,
                                                             KVX::SnapshotVersionEnum version,
                                                             KVX::UTF8String& key) override;
    KVX::IsValueSpecifiedEnum ChangeKey(KVX::SnapshotVersionEnum version, KVX::UTF8String& key) override;

private:
    // ViewerAttributes.cpp
    /// Defines the attributes that document properties feed, and then those of the mass properties.
    static void AddFilePropertyAttributeDefs(KRZConsumerExtensionData::AttributeDefExtensionData& definitions);
    /// Defines area and volume once for each component of the run, in that component's length unit.
    static void AddMassPropertyAttributeDefs(KRZConsumerExtensionData::AttributeDefExtensionData& definitions);

    FWxSceneDoc* document_ = nullptr;
    const KVX::EventManager* events_ = nullptr;

    /// As it was when the run began; there is one whenever there is a document.
    std::optional<NuvexaExtensionData::NUVXUFRNotificationExtensionData> notification_;
};
