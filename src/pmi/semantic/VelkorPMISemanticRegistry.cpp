/*
 * Keeps semantic objects in one record per owner and shares shape aspects by their set of paths. A
 * new aspect waits in `unownedAspects_` until the first annotation adopts it into its record.
 * `aspectIdsByPaths_` leads from paths to an id and `aspectsById_` from the id to the current
 * object, so promotion to a datum feature swaps the object while the id stays. Callers should
 * therefore hold ids, not pointers, across a promotion.
 */
#include "pmi/semantic/VelkorPMISemanticRegistry.h"

#include <array>
#include <cstddef>
#include <utility>

#include "kvx/pmi/Dimension.h"
#include "kvx/pmi/GeometricTolerance.h"
#include "kvx/pmi/Note.h"
#include "producer/core/Lookup.h"

namespace pmi = PMI3DAExtensionData;

namespace {

// Indexed by the value of `SemanticKind`, so the order must follow the enumerators. `MakeId` uses
// `at`, which throws for a kind beyond the end.
constexpr std::array kSemanticKindNames{
    u"ShapeAspect",        u"DimensionalSize", u"DimensionalLocation", u"AngularLocation",
    u"GeometricTolerance", u"SimpleNote",      u"GeneralNote",
};

/// The record's list for objects of this class; null when it has none.
pmi::PMIIdSet* IdListFor(const pmi::PMIBase* object, pmi::SemanticExtensionData& record) {
    // A datum feature derives from `ShapeAspect`, so it is listed as one too.
    if (dynamic_cast<const pmi::ShapeAspect*>(object)) return &record.ShapeAspectIds();
    if (dynamic_cast<const pmi::DimensionalLocation*>(object)) return &record.DimensionalLocationIds();
    if (dynamic_cast<const pmi::DimensionalSize*>(object)) return &record.DimensionalSizeIds();
    if (dynamic_cast<const pmi::GeometricTolerance*>(object)) return &record.GeometricToleranceIds();
    if (dynamic_cast<const pmi::GeneralNote*>(object)) return &record.GeneralNoteIds();
    if (dynamic_cast<const pmi::SimpleNote*>(object)) return &record.SimpleNoteIds();
    return nullptr;
}

}  // namespace

VelkorPMISemanticRegistry::VelkorPMISemanticRegistry() {
    // Taking the bare names gives every id a suffix, the first of its kind too.
    names_.SetDelimiter(u".");
    for (const char16_t* name : kSemanticKindNames) names_.MakeUniqueName(name);
}

KVX::UTF8String VelkorPMISemanticRegistry::MakeId(SemanticKind kind) {
    return KVX::UTF8String(names_.MakeUniqueName(kSemanticKindNames.at(static_cast<std::size_t>(kind))));
}

void VelkorPMISemanticRegistry::AddObject(const KVX::UTF8String& ownerId, std::unique_ptr<PMIBase> object) {
    // The first owner keeps an id: a second object with the same id is dropped. Null is ignored
    // too, which `Adopt` relies on.
    if (!object || !owners_.FindOrAdd(object->Id(), ownerId).second) return;

    SemanticExtensionData& record = GetOrCreateSemanticData(ownerId);
    if (object->Name().IsEmpty()) object->SetName(KVX::UTF16String(object->Id()));
    if (pmi::PMIIdSet* list = IdListFor(object.get(), record)) list->Add(object->Id(), /*unique=*/true);
    record.AddObject(std::move(object));
}

void VelkorPMISemanticRegistry::Adopt(const KVX::UTF8String& ownerId, const KVX::UTF8String& aspectId) {
    // The entry stays after the move but holds null, so a later adoption by another annotation
    // does nothing.
    if (auto* unowned = unownedAspects_.Find(aspectId)) AddObject(ownerId, std::move(*unowned));
}

pmi::SemanticExtensionData& VelkorPMISemanticRegistry::GetOrCreateSemanticData(const KVX::UTF8String& ownerId) {
    return records_.FindOrAdd(ownerId).first;
}

const pmi::SemanticExtensionData* VelkorPMISemanticRegistry::FindSemanticData(const KVX::UTF8String& ownerId) const {
    return Lookup(records_, ownerId);
}

KVX::UTF8String VelkorPMISemanticRegistry::OwnerOf(const KVX::UTF8String& id) const {
    return ValueOrDefault(owners_, id);
}

const pmi::PMIBase* VelkorPMISemanticRegistry::QueryObject(const KVX::UTF8String& id) const {
    const KVX::UTF8String* ownerId = Lookup(owners_, id);
    // An id in `owners_` has a record, because `AddObject` makes both. A shared aspect that nobody
    // has adopted is not found here.
    return ownerId ? records_.Find(*ownerId)->QueryObject(id) : nullptr;
}

const pmi::ShapeAspect* VelkorPMISemanticRegistry::FindShapeAspect(const PathSet& paths) const {
    const KVX::UTF8String* id = Lookup(aspectIdsByPaths_, paths);
    return id ? FindShapeAspectById(*id) : nullptr;
}

const pmi::ShapeAspect* VelkorPMISemanticRegistry::FindShapeAspectById(const KVX::UTF8String& id) const {
    return ValueOrDefault(aspectsById_, id);
}

const pmi::ShapeAspect& VelkorPMISemanticRegistry::GetShapeAspect(const PathSet& paths, bool asDatum) {
    const ShapeAspect* shared = FindShapeAspect(paths);
    if (!shared) {
        auto aspect = Make<ShapeAspect>(SemanticKind::kShapeAspect);
        for (const auto& path : paths) aspect->AddItem(path);
        // Pointer and id are taken while `aspect` still owns the object; after the move it is
        // null.
        shared = aspect.get();
        aspectIdsByPaths_.emplace(paths, aspect->Id());
        Share(std::move(aspect));
    }
    // The paths are known by now, so promotion finds an aspect and its result can be dereferenced.
    // It may destroy what `shared` points at, so that pointer is used only without promotion.
    return asDatum ? *PromoteToDatumFeature(paths) : *shared;
}

const pmi::ShapeAspect& VelkorPMISemanticRegistry::GetShapeAspectForPath(const pmi::PathWithSubEntId& path,
                                                                         bool asDatum) {
    return GetShapeAspect({path}, asDatum);
}

const pmi::DatumFeature* VelkorPMISemanticRegistry::PromoteToDatumFeature(const PathSet& paths) {
    const ShapeAspect* aspect = FindShapeAspect(paths);
    if (!aspect) return nullptr;
    if (const auto* promoted = dynamic_cast<const DatumFeature*>(aspect)) return promoted;

    // Everything is copied before `Share` replaces the plain aspect. Keeping the id means that
    // objects which refer to the aspect by id now reach the feature.
    auto feature = std::make_unique<DatumFeature>();
    feature->SetId(aspect->Id());
    feature->SetName(aspect->Name());
    feature->SetDescription(aspect->Description());
    for (std::size_t i = 0; i < aspect->CountItems(); ++i) feature->AddItem(aspect->ItemAt(i));
    const DatumFeature* promoted = feature.get();
    Share(std::move(feature));
    return promoted;
}

const pmi::DatumFeature* VelkorPMISemanticRegistry::GetDatumFeature(const KVX::UTF8String& id) {
    // A derived aspect passes the question on to the aspect it relates to, which may be derived in
    // turn.
    if (const auto* derived = dynamic_cast<const pmi::DerivedShapeAspect*>(QueryObject(id))) {
        return GetDatumFeature(derived->RelatedId());
    }
    // Any object but a shared aspect has no entities, and no aspect is made of none.
    return PromoteToDatumFeature(PathsOf(std::array{id}));
}

VelkorPMISemanticRegistry::PathSet VelkorPMISemanticRegistry::PathsOf(
    std::span<const KVX::UTF8String> aspectIds) const {
    PathSet paths;
    for (const KVX::UTF8String& id : aspectIds) {
        const ShapeAspect* aspect = FindShapeAspectById(id);
        // Paths that aspects have in common count once: {p1, p2} and {p2, p3} give three. An
        // unknown id adds none.
        for (std::size_t i = 0; aspect && i < aspect->CountItems(); ++i) paths.insert(aspect->ItemAt(i));
    }
    return paths;
}

void VelkorPMISemanticRegistry::Share(std::unique_ptr<ShapeAspect> aspect) {
    const KVX::UTF8String id = aspect->Id();
    aspectsById_.Assign(id, aspect.get());

    const KVX::UTF8String ownerId = OwnerOf(id);
    if (ownerId.IsEmpty()) {
        unownedAspects_.Assign(id, std::move(aspect));
        return;
    }
    SemanticExtensionData& record = GetOrCreateSemanticData(ownerId);
    // The registry's own `AddObject` would drop the feature, its id being owned already, so the
    // record is changed directly. The old object goes out before the new one with the same id
    // comes in.
    record.DeleteObject(id);
    record.AddObject(std::move(aspect));
}
