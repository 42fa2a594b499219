#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "kvx/pmi/PMIBase.h"
#include "kvx/pmi/PathWithSubEntId.h"

namespace PMI3DAExtensionData {

/// A set of model entities that PMI refers to.
class ShapeAspect : public PMIBase {
public:
    std::size_t CountItems() const { return items_.size(); }

    /// Throws `std::out_of_range` at or beyond the count.
    const PathWithSubEntId& ItemAt(std::size_t index) const { return items_.at(index); }

    void AddItem(PathWithSubEntId item) { items_.push_back(std::move(item)); }

protected:
    void Write(KVX::Json& json) const override;

private:
    const char* TypeName() const override { return "ShapeAspect"; }

    std::vector<PathWithSubEntId> items_;
};

/// An aspect that may be made up of other aspects.
class CompositeShapeAspect : public ShapeAspect {
public:
    void SetComponentIds(PMIIdSet ids) { componentIds_ = std::move(ids); }

protected:
    CompositeShapeAspect() = default;

private:
    void Write(KVX::Json& json) const override;

    PMIIdSet componentIds_;
};

/// The entities from which a datum is established.
class DatumFeature : public CompositeShapeAspect {
    const char* TypeName() const override { return "DatumFeature"; }
};

/// The whole outline that its component is a part of.
class AllAroundShapeAspect : public CompositeShapeAspect {
    const char* TypeName() const override { return "AllAroundShapeAspect"; }
};

/// The stretch from its first component, over the second, to the last.
class BetweenShapeAspect : public CompositeShapeAspect {
    const char* TypeName() const override { return "BetweenShapeAspect"; }
};

/// Geometry that is constructed from another aspect.
class DerivedShapeAspect : public ShapeAspect {
public:
    const KVX::UTF8String& RelatedId() const { return relatedId_; }
    void SetRelatedId(KVX::UTF8String id) { relatedId_ = std::move(id); }

protected:
    DerivedShapeAspect() = default;

private:
    void Write(KVX::Json& json) const override;

    KVX::UTF8String relatedId_;
};

/// The axis or the middle plane of the related aspect.
class CentreOfSymmetry : public DerivedShapeAspect {
    const char* TypeName() const override { return "CentreOfSymmetry"; }
};

/// The exact reference that a datum feature establishes.
class Datum : public ShapeAspect {
public:
    /// The letter by which frames name the datum.
    void SetDatumID(KVX::UTF8String label) { label_ = std::move(label); }
    void SetTargetDatumFeatureId(KVX::UTF8String id) { datumFeatureId_ = std::move(id); }

private:
    const char* TypeName() const override { return "Datum"; }
    void Write(KVX::Json& json) const override;

    KVX::UTF8String label_;
    KVX::UTF8String datumFeatureId_;
};

}  // namespace PMI3DAExtensionData
