#include "producer/file/VelkorFile.h"

#include <cstdint>
#include <utility>

#include "kvx/api/ObjectIdUtil.h"
#include "kvx/api/StringUtil.h"
#include "producer/core/ChangeKeyUtil.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/DocumentIds.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "producer/core/Units.h"
#include "producer/file/NotificationData.h"
#include "producer/file/ViewerCamera.h"

namespace {

KVX::UTF8String ComponentFileId(const KVX::IComponent& component) {
    const KVX::UTF16String componentId(component.Id().ToUpper());
    return ClaimUniqueId(KVX::ObjectIdUtil::ComposeDualSegmentId(componentId, "VELKOR_FILE"));
}

}  // namespace

VelkorFile::VelkorFile(FWxSceneDoc* document, const KVX::EventManager* events)
    : FileObject(IdOfName(DocumentPath(document)), DocumentPath(document), /*isRoot=*/true),
      document_(document),
      events_(events) {
    if (document == nullptr) return;
    SetDisplayLengthUnit(DocumentLengthUnit(document));
    notification_ = ReadNotificationData(*document);
}

VelkorFile::VelkorFile(const KVX::IComponent& component, KVX::UTF16String path)
    : FileObject(ComponentFileId(component), std::move(path), /*isRoot=*/false) {
    AddChild(KVX::FileChildId(component));
}

KVX::UTF16String VelkorFile::Label() const { return KVX::StringUtil::ExtractFileNameNoExtension(Path()); }

KVX::UTF16String VelkorFile::FileName() const { return KVX::StringUtil::ExtractFileName(Path()); }

KVX::IsValueSpecifiedEnum VelkorFile::ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                            KVX::ExtensionDataContent& content) {
    if (!IsRoot()) return KVX::kNotSpecified;
    if (typeId == kAttributeDefExtensionDataTypeId && CurrentOptions().ExportFileProperties()) {
        KRZConsumerExtensionData::AttributeDefExtensionData definitions;
        AddFilePropertyAttributeDefs(definitions);
        return KVX::Specify(content, definitions.AsExtensionDataContent());
    }
    if (typeId == kNUVXUFRNotificationExtensionDataTypeId) {
        return KVX::Specify(content,
                            notification_ ? notification_->AsExtensionDataContent() : KVX::ExtensionDataContent());
    }
    if (typeId == kKRZCameraExtensionDataTypeId) return KVX::Specify(content, ReadViewerCamera(document_));
    return KVX::kNotSpecified;
}

KVX::IsValueSpecifiedEnum VelkorFile::ExtensionDataChangeKeyByTypeId(const KVX::UTF8String& typeId,
                                                                     KVX::SnapshotVersionEnum version,
                                                                     KVX::UTF8String& key) {
    if (typeId != kNUVXUFRNotificationExtensionDataTypeId || !notification_) return KVX::kNotSpecified;
    notification_->ChangeKey(key, version);
    return KVX::kSpecified;
}

KVX::IsValueSpecifiedEnum VelkorFile::ChangeKey(KVX::SnapshotVersionEnum version, KVX::UTF8String& key) {
    const bool hasOwnPieces = version != KVX::SnapshotVersionEnum::kVersion1;
    if (hasOwnPieces) {
        ChangeKeyUtil::AppendObjectKey(this, key, version);
        ChangeKeyUtil::AppendAttributeSetsKey(this, key, version);
        ChangeKeyUtil::AppendUnitKey(this, key, version);
        ChangeKeyUtil::AppendFileProperties(key, FileProperties());
        ChangeKeyUtil::AppendULong(key, ChildCount());
        ChangeKeyUtil::AppendSortedChildIds(key, this);
        ChangeKeyUtil::AppendAnswer(key, *this, &KVX::IUnit::DisplayLengthUnit, ChangeKeyUtil::AppendCode);
    }
    ChangeKeyUtil::Seal(this, key, version);
    return KVX::SpecifiedIf(hasOwnPieces);
}
