#include "structure/views/DesignViewData.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/printf.h>

#include "export_kit/TUxColorWithTexture.h"
#include "host/assembly/AMxDVOccReferencedDVModifier.h"
#include "host/assembly/RDxOccurrenceUtil.h"
#include "host/assets/IFxStyles.h"
#include "host/document/FWxDesignViewManager.h"
#include "host/document/FWxSceneDoc.h"
#include "host/document/UCxDVOccColorModifier.h"
#include "host/document/UCxDVOccVisibilityModifier.h"
#include "host/document/UCxDesignViewDisplayCfgModifier.h"
#include "host/store/UTxNarrowString.h"
#include "producer/core/AddressKey.h"
#include "producer/core/RSeRefCast.h"
#include "producer/core/RunRegistries.h"

namespace {

using namespace VelkorDVExtensionData;

/// Takes the user's choice of a default view away for as long as it lives.
class ScopedEmptyDefaultView {
public:
    explicit ScopedEmptyDefaultView(FWxDesignViewManager& views)
        : views_(&views), saved_(views.GetDefaultDesignViewName()) {
        views.SetDefaultDesignViewName({});
    }
    ~ScopedEmptyDefaultView() { views_->SetDefaultDesignViewName(std::move(saved_)); }
    ScopedEmptyDefaultView(const ScopedEmptyDefaultView&) = delete;
    ScopedEmptyDefaultView& operator=(const ScopedEmptyDefaultView&) = delete;

private:
    FWxDesignViewManager* views_;
    std::wstring saved_;
};

/// The host names its master view only as the default that holds while none is chosen.
std::wstring MasterViewName(FWxDesignViewManager& views) {
    const ScopedEmptyDefaultView noChoice(views);
    return views.GetDefaultDesignViewName();
}

/// Carries the colour itself: no style object answers to it. Empty when the style or its colour cannot be found.
KVX::UTF8String ColorStyleId(FWxSceneDoc& document, const std::wstring& styleName) {
    const auto* styles = FWx::InterfaceSet(&document)->Find<IFxStyles>(UTxGuidForIFxStyles());
    const auto* collection =
        styles != nullptr ? styles->GetCollection(FBxStylesManager::c_RenderingCollection) : nullptr;
    if (collection == nullptr) return {};

    const auto style = RSeRefCast<FWxRenderingStyle>(collection->GetStyleByName(styleName, FWxStyle::Kind::kRendering));
    GRxColor color;
    if (!style || !TUxColorWithTexture::Get().AverageColorWithTexture(style.GetTarget(), color)) return {};
    return fmt::sprintf("STYLE__RGB__%f_%f_%f", color.r, color.g, color.b);
}

KVX::UTF8String NodeKey(RSeRef<RDxNode> node) { return AddressKey(node.GetTarget()); }

DVViewCfgModifier ViewConfiguration(const UCxDesignViewDisplayCfgModifier& modifier) {
    OxGePoint3d point1;
    OxGePoint3d point2;
    OxGeVector3d vector;
    DVViewCfgModifier record;
    auto& [number1, number2, number3, number4, number5] = record.numbers;
    modifier.GetData(point1, point2, number1, number2, number3, number4, number5, vector);
    record.point1 = {point1.x, point1.y, point1.z};
    record.point2 = {point2.x, point2.y, point2.z};
    record.vector = {vector.x, vector.y, vector.z};
    return record;
}

/// A design view with the document that holds it, whose styles its colours name.
struct DocumentView {
    FWxSceneDoc* document = nullptr;
    RSeRef<FWxDesignView> view;
};

/// The view of its own document that the occurrence at the end of `path` is shown in; empty when it is not there.
DocumentView ReferencedView(const AMxDVOccReferencedDVModifier& modifier, const RDxOccurrencePath& path) {
    FWxSceneDoc* document = SVxDocUtil::DocumentOf(RDxOccurrenceUtil::GetComponent(path));
    if (document == nullptr || !document->GetDesignViewManager()) return {};
    return {document, document->GetDesignViewManager()->GetViewRep(modifier.GetRefdDesignViewStr())};
}

DVModifier VisibilityRecord(RSeRef<UCxDVOccVisibilityModifier> modifier, const KVX::IdSet& ids) {
    if (const auto ofNode = RSeRefCast<UCxDVNodeVisibilityModifier>(modifier)) {
        return DVNodeVisibilityModifier{ids, NodeKey(ofNode->GetNode()), modifier->IsVisible()};
    }
    return DVOccVisibilityModifier{ids, modifier->IsVisible()};
}

DVModifier ColorRecord(FWxSceneDoc& document, RSeRef<UCxDVOccColorModifier> modifier, const KVX::IdSet& ids) {
    const KVX::UTF8String styleId = ColorStyleId(document, modifier->GetRenderingStyleName());
    if (const auto ofNode = RSeRefCast<UCxDVNodeColorModifier>(modifier)) {
        return DVNodeColorModifier{ids, NodeKey(ofNode->GetNode()), styleId};
    }
    return DVOccColorModifier{ids, styleId};
}

/// Turns the modifiers of design views into records whose paths start at one assembly object.
class ModifierExporter {
public:
    /// `document` is the one exported, whose occurrences the paths lead through.
    ModifierExporter(FWxSceneDoc& document, KVX::UTF8String assemblyId)
        : document_(&document), assemblyId_(std::move(assemblyId)) {}

    /// `path` leads from the exported document to the one that holds the view.
    void ExportDesignViewModifiers(const DocumentView& source, const RDxOccurrencePath& path, DVData* data) {
        const RSeRef<FWxDesignView>& view = source.view;
        if (!view || std::ranges::find(openViews_, view) != openViews_.end()) return;

        openViews_.push_back(view);
        FWxDesignViewModifierIterator modifiers(view);
        while (const RSeRef<FWxDesignViewModifier> modifier = modifiers.GetNext()) {
            if (const auto change = RSeRefCast<UCxDesignViewOccModifier>(modifier)) {
                ExportChange(*source.document, change, path, *data);
            }
            if (const auto camera = RSeRefCast<UCxDesignViewDisplayCfgModifier>(modifier)) {
                data->add(ViewConfiguration(*camera));
            }
        }
        openViews_.pop_back();
    }

private:
    /// Extends its own copy of `path`, so that one modifier's occurrences never carry into the next. A colour is looked
    /// up in `viewDocument`, where the style that the view names is.
    void ExportChange(FWxSceneDoc& viewDocument, RSeRef<UCxDesignViewOccModifier> modifier, RDxOccurrencePath path,
                      DVData& data) {
        KVX::IdSet ids;
        if (modifier->GetOccurrencePath(document_, path)) {
            OccurrencePathToIds(path, ids, assemblyId_);
            if (const auto reference = RSeRefCast<AMxDVOccReferencedDVModifier>(modifier)) {
                ExportDesignViewModifiers(ReferencedView(*reference, path), path, &data);
            }
        }
        if (const auto visibility = RSeRefCast<UCxDVOccVisibilityModifier>(modifier)) {
            data.add(VisibilityRecord(visibility, ids));
        }
        if (const auto color = RSeRefCast<UCxDVOccColorModifier>(modifier)) {
            data.add(ColorRecord(viewDocument, color, ids));
        }
    }

    FWxSceneDoc* document_;
    KVX::UTF8String assemblyId_;

    /// The views being exported, outermost first. Entering one of them again would never end.
    std::vector<RSeRef<FWxDesignView>> openViews_;
};

}  // namespace

bool ExportDesignViews(FWxSceneDoc* document, DVExtensionDataContainer* container, const KVX::UTF8String& assemblyId) {
    if (document == nullptr || !document->GetDesignViewManager()) return true;
    FWxDesignViewManager& manager = *document->GetDesignViewManager();
    container->set_master_dv_name(UTx::ConvToNarrowString(MasterViewName(manager)));

    ModifierExporter exporter(*document, assemblyId);
    const auto& views = manager.GetDesignViews();
    for (const RSeRef<FWxDesignView>& view : std::set(views.begin(), views.end())) {
        DVData data(AddressKey(view.GetTarget()));
        data.set_name(UTx::ConvToNarrowString(view->GetName()));
        exporter.ExportDesignViewModifiers({document, view}, {}, &data);
        container->add(std::move(data));
    }
    return true;
}
