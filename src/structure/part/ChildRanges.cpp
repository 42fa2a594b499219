// What a part's children are, in which order, and when each is made.

#include <algorithm>
#include <iterator>
#include <utility>

#include "kvx/api/Exceptions.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/SourceGeometry.h"
#include "structure/part/VelkorPart.h"

// The order matters: annotations take the loaded views, the other meshes are drawn from the
// surface groups and claim ids for the bodies, and the count must see every list filled. A
// weldment, a structure-only run or a missing part document loads nothing here.
void VelkorPart::LoadChildren() {
    if (weldment_ || CurrentRun().IsStructureOnly() || PartDocument() == nullptr) return;

    if (CurrentRun().IsPMIEnabled()) LoadViews();
    const auto viewType = CurrentRun().IsPMIEnabled() ? TUxViewTypeEnum::kMasterView : TUxViewTypeEnum::kActiveView;
    if (!bodiesSupplied_) LoadBodies(viewType);
    if (CurrentRun().IsPMIEnabled()) LoadAnnotations();
    LoadSketchesAndWorkFeatures(viewType);
    LoadOtherMeshes();
    CountChildren();
}

// An empty list leaves the part as it was. Otherwise the solids are replaced, and the mesh bodies
// must be collected again because they index the old list and the cached faces point into it. The
// new count resizes the slots but keeps those already filled.
void VelkorPart::SetBodies(const std::vector<TUxBodyExportInfo>& records) {
    if (records.empty()) return;

    bodies_.clear();
    std::ranges::copy_if(records, std::back_inserter(bodies_),
                         [](const TUxBodyExportInfo& record) { return CountBodyLumps(record.body) > 0; });
    CollectMeshBodies();
    CountChildren();
}

void VelkorPart::CountChildren() {
    // A range with a count of zero keeps its place in the table, and the search in `CreateChild`
    // passes straight through it.
    const auto withBreps = [breps = SourceGeometryIs1Or4()](std::size_t count) { return breps ? count : 0; };

    // Consumers know children by index: the order of the ranges is fixed.
    ranges_ = {
        {withBreps(bodies_.size()), &VelkorPart::CreateBodyChild},
        {withBreps(surfaceGroups_.size()), &VelkorPart::CreateSurfaceGroupChild},
        {SourceGeometryIs2Or4() ? meshBodies_.size() : 0, &VelkorPart::CreateBodyMeshChild},
        {SourceGeometryIs3() ? CountFaceMeshes(meshBodies_, bodies_) : 0, &VelkorPart::CreateFaceMeshChild},
        {withBreps(SketchCount()), &VelkorPart::CreateSketchChild},
        {withBreps(CalloutCount()), &VelkorPart::CreateCalloutChild},
        {withBreps(workFeatures_.Size()), &VelkorPart::CreateWorkFeature},
        {meshFeatureBodies_.size(), &VelkorPart::CreateMeshFeatureChild},
        {meshSurfaces_.size(), &VelkorPart::CreateSurfaceMeshChild},
        {clientGraphics_.size(), &VelkorPart::TakeClientGraphicsChild},
    };

    std::size_t total = 0;
    for (const ChildRange& range : ranges_) total += range.count;
    children_.resize(total);
}

KVX::PartChildId VelkorPart::Child(std::size_t index) {
    if (index >= children_.size()) throw KVX::GeneralException("Invalid index to child of VelkorPart.");

    std::optional<KVX::PartChildId>& slot = children_[index];
    // A child is made on first request and its id kept, so later requests return the same one.
    // Client graphics depend on this, since their creator moves the object out and can give it
    // only once. A failed creation throws and leaves the slot empty.
    if (!slot) {
        NewChild child = CreateChild(index);
        if (!child) throw KVX::GeneralException("Invalid IObject");
        slot = KVX::PartChildId::Create(Register(std::move(child)));
    }
    return *slot;
}

VelkorPart::NewChild VelkorPart::CreateChild(std::size_t index) {
    std::size_t local = index;
    for (const ChildRange& range : ranges_) {
        // With 3 bodies and 2 surface groups, index 4 fails against 3, becomes 1, and lands in the
        // second range as local 1, overall 4. The creator looks up its source by the local index,
        // while mesh ids are built from the overall one.
        if (local < range.count) return (this->*range.create)({.overall = index, .local = local});
        local -= range.count;
    }
    return nullptr;
}
