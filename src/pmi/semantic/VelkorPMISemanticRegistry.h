#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>

#include "kvx/api/IndexedMap.h"
#include "kvx/api/UTF8String.h"
#include "kvx/api/UniqueName.h"
#include "kvx/pmi/SemanticExtensionData.h"
#include "kvx/pmi/ShapeAspect.h"

/// The kinds of semantic object, as far as their ids tell them apart.
enum class SemanticKind {
    kShapeAspect = 0,
    kDimensionalSize = 1,
    kDimensionalLocation = 2,
    kAngularLocation = 3,
    kGeometricTolerance = 4,
    kSimpleNote = 5,
    kGeneralNote = 6,
};

/// The semantic PMI of one part: one record per annotation, and the shape aspects that annotations share.
///
/// Promoting an aspect to a datum feature replaces the object and keeps the id. So a pointer or reference to a shared
/// aspect is good until the next promotion only; whoever needs the aspect for longer keeps its id.
class VelkorPMISemanticRegistry {
public:
    using PMIBase = PMI3DAExtensionData::PMIBase;
    using ShapeAspect = PMI3DAExtensionData::ShapeAspect;
    using DatumFeature = PMI3DAExtensionData::DatumFeature;
    using SemanticExtensionData = PMI3DAExtensionData::SemanticExtensionData;
    using PathSet = std::set<PMI3DAExtensionData::PathWithSubEntId>;

    VelkorPMISemanticRegistry();

    /// The kind's name and a suffix; unique within the part.
    KVX::UTF8String MakeId(SemanticKind kind);

    /// A new object with a new id, which belongs to no annotation yet.
    template <typename T>
    std::unique_ptr<T> Make(SemanticKind kind) {
        auto object = std::make_unique<T>();
        object->SetId(MakeId(kind));
        return object;
    }

    /// Files the object in the owner's record; without a name it is named by its id. A null object, and one whose id
    /// is filed already, is dropped.
    void AddObject(const KVX::UTF8String& ownerId, std::unique_ptr<PMIBase> object);

    /// Files a shared aspect in the owner's record, unless it has an owner. Any other id is ignored.
    void Adopt(const KVX::UTF8String& ownerId, const KVX::UTF8String& aspectId);

    /// Null for an annotation that owns nothing.
    const SemanticExtensionData* FindSemanticData(const KVX::UTF8String& ownerId) const;

    /// Empty and null for an object that no annotation owns.
    KVX::UTF8String OwnerOf(const KVX::UTF8String& id) const;
    const PMIBase* QueryObject(const KVX::UTF8String& id) const;

    /// A shared aspect, with or without an owner; null when there is none.
    const ShapeAspect* FindShapeAspect(const PathSet& paths) const;
    const ShapeAspect* FindShapeAspectById(const KVX::UTF8String& id) const;

    /// The one aspect of these entities, made without an owner when there is none yet. `asDatum` makes it a datum
    /// feature, or promotes it to one.
    const ShapeAspect& GetShapeAspect(const PathSet& paths, bool asDatum);
    const ShapeAspect& GetShapeAspectForPath(const PMI3DAExtensionData::PathWithSubEntId& path, bool asDatum);

    /// Replaces the aspect of these entities by a datum feature with the same id, content and owner, unless it is one.
    /// Null when they have no aspect.
    const DatumFeature* PromoteToDatumFeature(const PathSet& paths);

    /// The datum feature that stands for a shared aspect, promoted if need be; for a derived aspect, that of the aspect
    /// it derives from. Null for any other object.
    const DatumFeature* GetDatumFeature(const KVX::UTF8String& id);

    /// The entities of these shared aspects, taken together.
    PathSet PathsOf(std::span<const KVX::UTF8String> aspectIds) const;

private:
    SemanticExtensionData& GetOrCreateSemanticData(const KVX::UTF8String& ownerId);

    /// Makes `aspect` the shared aspect of its id, in place of the one that was, and with that one's owner.
    void Share(std::unique_ptr<ShapeAspect> aspect);

    KVX::IndexedMap<KVX::UTF8String, SemanticExtensionData> records_;
    KVX::IndexedMap<KVX::UTF8String, KVX::UTF8String> owners_;
    KVX::UniqueName names_;
    std::map<PathSet, KVX::UTF8String> aspectIdsByPaths_;
    KVX::IndexedMap<KVX::UTF8String, const ShapeAspect*> aspectsById_;
    KVX::IndexedMap<KVX::UTF8String, std::unique_ptr<ShapeAspect>> unownedAspects_;  // Null once adopted.
};
