#include "export_kit/TUxPartColor.h"
#include "geometry/brep/VelkorBrep.h"
#include "host/assembly/AMxDesignViewUtil.h"
#include "host/assembly/AMxGrUtil.h"
#include "host/assembly/AMxPathUtil.h"
#include "host/assembly/RDxOccurrenceUtil.h"
#include "host/assets/FWxRenderingStyle.h"
#include "host/document/FWxDesignViewManager.h"
#include "host/document/IFxDesignViewUtil.h"
#include "kvx/api/ObjectIdUtil.h"
#include "kvx/api/StringUtil.h"
#include "producer/core/SourceGeometry.h"
#include "structure/assembly/BodyId.h"
#include "structure/assembly/BodyNodes.h"
#include "structure/assembly/VelkorAssembly.h"
#include "structure/assembly/VelkorAssemblyFeatureOverride.h"

/// An occurrence whose bodies this assembly replaces.
struct VelkorAssembly::OverriddenOccurrence {
    RSeRef<AmRxBodyOverrider> overrider;
    RDxOccurrencePath path;
    OverrideTarget target;
};

/// An override body looks as the body that it replaces would.
struct VelkorAssembly::OverrideLook {
    bool visible = true;
    KVX::IdSet styles;
    bool coloredInAssembly = false;  ///< That colour covers those of single faces.
};

void VelkorAssembly::ExportOverrideBodies() {
    if (!CurrentOptions().ExportOverrideBodyUnderAssembly() || CurrentRun().IsStructureOnly()) return;
    for (const auto& overrider : AmRx::GetAssembly(Document().GetRSeDb())->GetBodyOverriders()) {
        RDxOccurrencePath path;
        if (overrider->GetOccurrenceOverride() == nullptr ||
            !RDxOccurrenceUtil::GetPath(overrider->GetPath(), Document().GetAssembly(), path)) {
            continue;
        }
        std::optional<OverrideTarget> target = FindTarget(path);
        if (!target) continue;

        const OverriddenOccurrence occurrence{overrider, std::move(path), std::move(*target)};
        for (const auto number : overrider->GetLeafBodyNodeIds(/*solidsOnly=*/false, /*includeConsumed=*/true)) {
            const RSeRef<AmRxOverrideBody> body = overrider->GetOverrideBody(number);
            if (body && body->GetBody() != nullptr) ExportOverrideBody(occurrence, *body);
        }
    }
}

void VelkorAssembly::ExportOverrideBody(const OverriddenOccurrence& occurrence, const AmRxOverrideBody& body) {
    const RSeRef<RDxComponent> component = RDxOccurrenceUtil::GetComponent(occurrence.path);
    if (!component) return;
    const auto replacedId = occurrence.overrider->GetOccurrenceOverride()->FindOriginalNodeId(body.GetNumber());
    const RSeRef<RDxNode> replaced = component->GetFragment()->GetNode(replacedId, /*includeExcluded=*/false);
    if (!replaced) return;
    // Among B-reps, the path to the replaced body must name one. A mesh hides whatever the part makes of it.
    const bool replacesBrep = SourceGeometryIs1Or4() && DeliversBody(occurrence.target.componentId, replacedId);
    const bool meshed = SourceGeometryIsNot1();
    if (!replacesBrep && !meshed) return;

    const KVX::UTF8String bodyId = ComposeBodyId(Id(), body.GetNumber());
    // A body that has been delivered already has been so in every form.
    const bool isNew = CurrentRun().Load(bodyId) == nullptr;
    const OverrideLook look = LookOf(occurrence, replaced);
    if (replacesBrep && isNew) CreateFeatureOverride(occurrence, body, replacedId, look);
    const PMxBodyNode* drawn = meshed ? BodyNodeOfOverrideBody(body) : nullptr;
    if (drawn != nullptr && isNew) {
        CreateBodyMeshes(drawn->Currency(), bodyId, KVX::UTF16String(replaced->GetName()), look.styles, look.visible,
                         /*ownFaceColors=*/!look.coloredInAssembly);
    }
    // A feature override replaces the B-rep, but only a hiding override reaches what the mesh replaces, and a
    // replacement that a sub-assembly made of the body is hidden in every form.
    if (drawn != nullptr || replacesBrep) {
        HideOverriddenOccurrence(occurrence.target.BodyPath(replacedId), bodyId, /*hideBody=*/drawn != nullptr);
    }
}

VelkorAssembly::OverrideLook VelkorAssembly::LookOf(const OverriddenOccurrence& occurrence, RSeRef<RDxNode> replaced) {
    OverrideLook look;
    // The replacement lies under this assembly and not under its occurrence, so it is hidden with the occurrence here.
    look.visible = AMxGrUtil::IsVisible(occurrence.path);
    if (const IFxDesignViewUtil* views = FWxDesignViewManager::GetDesignViewUtilInterface(); views && look.visible) {
        const RSeRef<FWxDesignView> view = isRoot_ ? ShownDesignView(document_) : RSeRef<FWxDesignView>{};
        look.visible = views->IsBodyVisible(document_, occurrence.overrider->GetPath(), replaced, view);
    }

    PMxBodyNode* bodyNode = BodyNodeOfSceneNode(replaced);
    SMxScenePath scenePath;
    AMxPathUtil::PathToPath(occurrence.path, scenePath, /*withComponent=*/true);
    scenePath.Push(bodyNode);

    FWxRenderingStyle* color = nullptr;
    look.coloredInAssembly = AMxDesignViewUtil::IsBodyColoredInAssembly(scenePath, color);
    if (color == nullptr && bodyNode != nullptr) color = bodyNode->GetColor().GetTarget();
    if (color == nullptr) TUxVlkUtils::GetPartColor(SVxDocUtil::DocumentOf(replaced), color, /*ignoreView=*/false);
    look.styles = styles_->Add(color);
    return look;
}

void VelkorAssembly::CreateFeatureOverride(const OverriddenOccurrence& occurrence, const AmRxOverrideBody& body,
                                           std::uint32_t replacedId, const OverrideLook& look) {
    VelkorBrep& brep =
        Register(CreateOwnBrep(body.GetBody(), body.GetNumber(), occurrence.path.EffectiveTransform(), look.visible,
                               look.styles, RDxOccurrenceUtil::IsWeldOccurrence(occurrence.path),
                               /*ownFaceColors=*/!look.coloredInAssembly));
    if (const AmRxParticipant* participant = Document().GetAssembly()->GetData()->FindParticipant(
            occurrence.overrider->GetPath(), replacedId, AmRxAssembly::EPathMatch::kExact)) {
        brep.SetParticipantId(participant->GetId());
        brep.SetParticipantGuid(participant->GetGuid());
    }

    AddChild(std::make_unique<VelkorAssemblyFeatureOverride>(
        ComposeFeatureOverrideId(body.GetNumber()), KVX::AssemblyFeatureOverrideChildId(brep),
        occurrence.target.BodyPath(replacedId), brep.Label(), brep.IsVisible()));
}

KVX::UTF8String VelkorAssembly::ComposeFeatureOverrideId(std::uint32_t bodyNumber) const {
    return KVX::ObjectIdUtil::ComposeTripleSegmentId(
        Id(), KVX::StringUtil::FromInt(bodyNumber, "%d") + "VELKOR_ASSEMBLY_FEATURE_OVERRIDE");
}
