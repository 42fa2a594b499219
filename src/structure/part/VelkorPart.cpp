#include "structure/part/VelkorPart.h"

#include "export_kit/TUxDesignViewUtils.h"
#include "export_kit/TUxPartColor.h"
#include "host/assets/FWxRenderingStyle.h"
#include "host/document/PMxPartDoc.h"
#include "producer/core/ChangeKeyUtil.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/SourceGeometry.h"

namespace {

FWxRenderingStyle* PartColorOf(const FWxSceneDoc& document) {
    // With PMI, the views say what each design view changes, so the part keeps the colour it was modelled with.
    if (CurrentRun().IsPMIEnabled()) return document.GetRenderingStyle().GetTarget();

    FWxRenderingStyle* style = nullptr;
    TUxVlkUtils::GetPartColor(&document, style, /*ignoreView=*/false);
    return style;
}

}  // namespace

VelkorPart::VelkorPart(FWxSceneDoc* document, const KVX::UTF16String& path, bool isRootPart, bool weldment,
                       bool bodiesSupplied)
    : VelkorComponent(document, path, /*holdsDocumentBodies=*/!bodiesSupplied),
      isRootPart_(isRootPart),
      weldment_(weldment),
      bodiesSupplied_(bodiesSupplied),
      meshIdPrefix_(ClaimMeshIdPrefix(path)) {
    CreateOwnStyles();
    InitPhysicalMaterial();
}

VelkorPart::~VelkorPart() = default;

KVX::IsValueSpecifiedEnum VelkorPart::ChangeKey(KVX::SnapshotVersionEnum version, KVX::UTF8String& key) {
    const bool hasKey = version != KVX::SnapshotVersionEnum::kVersion1;
    if (hasKey) {
        // Children add to the style set as they are made. Making them first keeps the key the same whatever the
        // consumer has asked for so far.
        KVX::UTF8String childIds;
        ChangeKeyUtil::AppendSortedChildIds(childIds, this);

        if (SourceGeometryIs1Or4()) CreateSketchStyles();
        ChangeKeyUtil::AppendComponentKey(this, key, version);
        ChangeKeyUtil::AppendULong(key, ChildCount());
        ChangeKeyUtil::AppendText(key, childIds);
    }
    ChangeKeyUtil::Seal(this, key, version);
    return KVX::SpecifiedIf(hasKey);
}

void VelkorPart::CreateOwnStyles() {
    if (document_ == nullptr) return;
    if (!weldment_) partColor_ = styles_->Add(PartColorOf(*document_));
    if (!CurrentOptions().GetExportAllDesignViewRenderStyles()) return;
    for (const auto& style : TUxDesignViewUtils::GetAllDVRenderStyles(document_)) styles_->Add(style.GetTarget());
}

PMxPartDoc* VelkorPart::PartDocument() const { return dynamic_cast<PMxPartDoc*>(document_); }
