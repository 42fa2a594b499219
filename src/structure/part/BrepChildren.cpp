// The children that carry a part's exact geometry: B-reps, and the geometric sets of surface groups.

#include <cstdint>
#include <unordered_set>
#include <utility>

#include "geometry/brep/BodyBrep.h"
#include "geometry/brep/PersistentIds.h"
#include "geometry/brep/VelkorBrep.h"
#include "geometry/brep/VelkorGeometricSet.h"
#include "host/document/FWxSceneDoc.h"
#include "host/scene/PMxBodyNode.h"
#include "kvx/api/StringUtil.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/ObjectIds.h"
#include "structure/part/VelkorPart.h"

namespace {

using GeometryType = KVX::IBrep::ProducerGeometryTypeEnum;

// A number of 0 counts as not set and gives way to the id of the body's node. Ids of B-reps and
// the claims made for them must both go through here, or they would differ.
std::uint32_t BodyNumberOf(const TUxBodyExportInfo& record) {
    return record.bodyNumber == 0 && record.bodyNode != nullptr ? record.bodyNode->GetId() : record.bodyNumber;
}

/// Whether the surface group that begins with `first` becomes a geometric set. If not, `first` alone is delivered.
bool BecomesGeometricSet(const TUxBodyExportInfo& first) {
    // A group led by a feature's group record is a set whatever the options say. The option
    // decides for the others, including the last group of unclaimed surfaces.
    return first.groupFlag || CurrentOptions().GetExportGeometricSetsForIndividualSurfaces();
}

// Takes the number as recorded, without the fallback to the node's id that `BodyNumberOf` has.
KVX::UTF8String VersionPersistentIdOf(const TUxBodyExportInfo& record) {
    return KVX::StringUtil::FromUnsignedlong(record.bodyNumber, "%lu");
}

GeometryType GeometryTypeOf(const TUxBodyExportInfo& record, bool weldment) {
    if (!weldment) return record.isSolid ? GeometryType::kSolid : GeometryType::kSurface;

    // The records of weld beads all claim to be solid.
    return ClassifyBody(record.body.GetBody(), /*otherwise=*/GeometryType::kUnknown);
}

}  // namespace

// Follows the same choices as `CreateBodyChild` and `CreateSurfaceGroupChild`, so a change to
// which B-reps those deliver must be made here too. Repeated numbers collapse into one.
std::unordered_set<std::uint32_t> VelkorPart::BodyNumbers() const {
    std::unordered_set<std::uint32_t> numbers;
    for (const TUxBodyExportInfo& record : bodies_) numbers.insert(BodyNumberOf(record));
    for (const SurfaceGroup& group : surfaceGroups_) {
        for (const TUxBodyExportInfo& record : group) {
            if (record.body) numbers.insert(BodyNumberOf(record));
            // The test stands after the insertion because a group that is not a set still delivers
            // its first record. For three loose surfaces numbered 5, 6 and 7, only 5 is added
            // unless the option asks for sets.
            if (!BecomesGeometricSet(group.front())) break;
        }
    }
    return numbers;
}

// Composes the ids just as `CreateBrep` does, from the part's id and the body number, but needs no
// B-rep to exist. `CreateBrep` makes no claim of its own. Numbers for which no id can be composed
// are passed over.
void VelkorPart::ClaimBrepIds() const {
    for (const std::uint32_t number : BodyNumbers()) {
        if (KVX::UTF8String id; ComposeIndexedId(Id(), number, id)) ClaimUniqueId(id);
    }
}

VelkorPart::NewChild VelkorPart::CreateBodyChild(ChildIndex index) { return CreateBrep(bodies_.at(index.local)); }

VelkorPart::NewChild VelkorPart::CreateSurfaceGroupChild(ChildIndex index) {
    const SurfaceGroup& group = surfaceGroups_.at(index.local);
    if (group.empty()) return nullptr;

    const TUxBodyExportInfo& first = group.front();
    if (!BecomesGeometricSet(first)) return CreateBrep(first);

    const KVX::UTF16String label(first.groupName);
    VelkorGeometricSet::Content content{.label = label,
                                        .lengthUnit = kModelLengthUnit,
                                        .displayLengthUnit = displayLengthUnit_,
                                        .displayAngleUnit = DocumentAngleUnit(document_),
                                        .visible = first.visible,
                                        .styles = styles_->Add(first.style),
                                        .versionPersistentId = VersionPersistentIdOf(first)};
    // The group record at the front has no body and yields no B-rep, so it is skipped here. Each
    // patch is registered on the spot, because `Child` registers only the set that is returned to
    // it.
    for (const TUxBodyExportInfo& record : group) {
        if (auto brep = CreateBrep(record)) content.children.emplace_back(Register(std::move(brep)));
    }
    return std::make_unique<VelkorGeometricSet>(ComposeIndexedNamedId(Id(), BodyNumberOf(first), label),
                                                std::move(content));
}

// Gives null for a record without a kernel body. The caller registers the result, and the id must
// be composed before the views and the annotations are told of the B-rep, since both refer to it
// by that id.
std::unique_ptr<VelkorBrep> VelkorPart::CreateBrep(const TUxBodyExportInfo& record) {
    if (!record.body) return nullptr;

    const std::uint32_t number = BodyNumberOf(record);
    const GeometryType type = GeometryTypeOf(record, weldment_);
    KVX::UTF8String id;
    ComposeIndexedId(Id(), number, id);

    auto brep =
        std::make_unique<VelkorBrep>(id, KVX::UTF16String(record.name), record.body.GetBody(), type, number, weldment_);
    // In a weldment the type comes from classifying the body and not from the record's flag, so a
    // bead takes the part's colour only if it is classified as solid.
    brep->SetStyles(StylesOf(record, /*mayTakePartColor=*/type == GeometryType::kSolid));
    ReportToViews(record.sceneNode, id);
    brep->SetDisplayLengthUnit(displayLengthUnit_);
    brep->SetDisplayAngleUnit(DocumentAngleUnit(document_));
    brep->SetVisible(record.visible);
    brep->SetNetVisibility(true);
    brep->SetNetStyles({});
    brep->SetVersionPersistentId(VersionPersistentIdOf(record));

    AddOwnFaceStyles(*brep, *styles_, document_);
    SetBrepPersistentIds(brep.get());
    NameForAnnotations(*brep);
    brep->SetExtraKeyText(ShapeKeyTextOf(record));
    return brep;
}

// When the part's bodies come from its own document, the part's revision serves for all. Supplied
// bodies are looked up one by one, by body node or else by scene node, and only one held by a
// different document gets that document's revision.
KVX::UTF8String VelkorPart::ShapeKeyTextOf(const TUxBodyExportInfo& record) const {
    if (!bodiesSupplied_) return geometryRevisionId_;
    // A body that stands in for one of the document's own lies in the document of the assembly that overrides it, whose
    // revision follows it; that of this document does not.
    const RSeRefBase node = record.bodyNode != nullptr ? RSeRefBase(record.bodyNode) : RSeRefBase(record.sceneNode);
    FWxSceneDoc* holder = SVxDocUtil::DocumentOf(node);
    if (holder == nullptr || holder == document_) return geometryRevisionId_;
    KVX::UTF8String revision;
    GetGeometryRevisionId(holder, revision);
    return revision;
}

// The part's colour steps in only for a record without a style, and only where the caller allows
// it: B-reps allow it for solids alone, meshes for any record.
KVX::IdSet VelkorPart::StylesOf(const TUxBodyExportInfo& record, bool mayTakePartColor) {
    return record.style == nullptr && mayTakePartColor ? partColor_ : styles_->Add(record.style);
}
