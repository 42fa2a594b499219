/*
 * Describes a group of B-reps to the framework. The caller fills a plain struct, the constructor
 * moves it in, and the queries then read from that private content, which has no setters. The base
 * class supplies the id, the label and tolerances of -1. Children are held as ids, so destroying
 * the set does not destroy them.
 */
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "geometry/GeometryObject.h"
#include "kvx/api/IGeometricSet.h"

/// The B-reps of one surface group. They are registered objects of their own, which the set names by id.
class VelkorGeometricSet final : public GeometryObject<KVX::IGeometricSet, kUnknownTolerances> {
public:
    struct Content {
        KVX::UTF16String label;
        std::vector<KVX::GeometricSetChildId> children;
        KVX::UnitTypeEnum lengthUnit = KVX::UnitTypeEnum::kNone;
        KVX::UnitTypeEnum displayLengthUnit = KVX::UnitTypeEnum::kNone;
        KVX::UnitTypeEnum displayAngleUnit = KVX::UnitTypeEnum::kNone;
        bool visible = true;
        KVX::IdSet styles;
        KVX::UTF8String versionPersistentId;
    };

    // The base is initialised before `content_`, so the label is copied out while `content` is
    // still whole. It is passed without a move, which leaves the content its own label.
    VelkorGeometricSet(KVX::UTF8String id, Content content)
        : GeometryObject(std::move(id), content.label), content_(std::move(content)) {}

    KVX::IsValueSpecifiedEnum ChangeKey(KVX::SnapshotVersionEnum version, KVX::UTF8String& key) override;
    KVX::IsValueSpecifiedEnum VersionPersistentId(KVX::UTF8String& id) const override;

    bool IsVisible() const override { return content_.visible; }
    // Stays true for a set that is itself hidden.
    bool IsNetVisible() const override { return true; }
    KVX::IdSet Styles() const override { return content_.styles; }

    std::size_t ChildCount() const override { return content_.children.size(); }

    /// Throws `std::out_of_range` at or beyond the count.
    KVX::GeometricSetChildId ChildId(std::size_t index) const override;

    // Replaces the base class's answer, the model's length unit, with the unit given in the
    // content.
    KVX::IsValueSpecifiedEnum LengthUnit(KVX::UnitTypeEnum& unit) const override;
    KVX::IsValueSpecifiedEnum DisplayAngleUnit(KVX::UnitTypeEnum& unit) const override;
    KVX::IsValueSpecifiedEnum DisplayLengthUnit(KVX::UnitTypeEnum& unit) const override;

private:
    Content content_;
};
