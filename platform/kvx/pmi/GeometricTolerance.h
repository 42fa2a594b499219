/*
 * Models the rows of a feature control frame. A row's characteristic is fixed by its class, and
 * setters fill in the rest before the base record class calls Write. Rows point to their target,
 * their parent row and their datums by id and not by pointer, so those objects need ids before
 * they are referred to. Tolerances of form derive from the plain row class, and the others from
 * the one that adds datum references.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "kvx/pmi/Dimension.h"
#include "kvx/pmi/Enums.h"
#include "kvx/pmi/Measure.h"
#include "kvx/pmi/PMIBase.h"
#include "kvx/pmi/ShapeAspect.h"

namespace PMI3DAExtensionData {

/// The id of an object that a geometric tolerance can apply to.
class GeometricToleranceTargetId {
public:
    // These constructors limit what can be toleranced to the types that they name; an
    // AngularLocation is accepted here through its base class. The id is read once, so it must
    // already be set on the target, and a later change to it is not followed.
    explicit GeometricToleranceTargetId(const DimensionalLocation& target) : id_(target.Id()) {}
    explicit GeometricToleranceTargetId(const DimensionalSize& target) : id_(target.Id()) {}
    explicit GeometricToleranceTargetId(const ShapeAspect& target) : id_(target.Id()) {}

    // Gives the bare id, so the tolerance's "tolerancedId" is a string and not a nested object.
    KVX::Json ToJson() const { return id_; }

private:
    KVX::UTF8String id_;
};

/// One row of a feature control frame.
class GeometricTolerance : public PMIBase {
public:
    void SetTolerancedId(GeometricToleranceTargetId id) { tolerancedId_ = std::move(id); }

    /// The tolerance of the row above, in a frame of several.
    void SetParentToleranceId(KVX::UTF8String id) { parentToleranceId_ = std::move(id); }

    void SetMagnitude(Measure magnitude) { magnitude_ = std::move(magnitude); }

    /// How much of an unequally disposed zone lies outside the material.
    void SetDisplacement(Measure displacement) { displacement_ = std::move(displacement); }

    void SetToleranceZoneForm(ToleranceZoneFormEnum form) { zoneForm_ = form; }
    // Modifiers are written in the order of adding, and one that is added twice appears twice.
    void AddModifier(ToleranceModifierEnum modifier) { modifiers_.push_back(modifier); }

protected:
    // Protected, and without a matching setter, so that a subclass decides the characteristic once
    // and for all.
    explicit GeometricTolerance(CharacteristicEnum characteristic) : characteristic_(characteristic) {}

    void Write(KVX::Json& json) const override;

private:
    // The subclasses below do not override this, so a flatness and a position tolerance have the
    // same type name, and "characteristic" tells them apart.
    const char* TypeName() const override { return "GeometricTolerance"; }

    CharacteristicEnum characteristic_;
    // Optional because a target id cannot be made without a target.
    std::optional<GeometricToleranceTargetId> tolerancedId_;
    // Empty for a row that has no row above it.
    KVX::UTF8String parentToleranceId_;
    std::optional<Measure> magnitude_;
    std::optional<Measure> displacement_;
    std::optional<ToleranceZoneFormEnum> zoneForm_;
    std::vector<ToleranceModifierEnum> modifiers_;
};

// A datum modifier that consists of a type alone, with no value beside it.
class DatumRefModifierSimple {
public:
    void SetModifierType(DatumRefModifierTypeEnum type) { type_ = type; }

    KVX::Json ToJson() const;

private:
    std::optional<DatumRefModifierTypeEnum> type_;
};

/// One datum compartment of a row.
class DatumReferenceSingle {
public:
    void SetReferencedDatumId(KVX::UTF8String id) { datumId_ = std::move(id); }
    void AddModifier(const DatumRefModifierSimple& modifier) { modifiers_.push_back(modifier); }

    KVX::Json ToJson() const;

private:
    KVX::UTF8String datumId_;
    std::vector<DatumRefModifierSimple> modifiers_;
};

/// A tolerance that may refer to datums, in the order of their precedence.
class GeometricToleranceWithDatumReference : public GeometricTolerance {
public:
    // The order of the calls is the order of precedence: adding A, then B, then C makes A the
    // primary datum.
    void AddReference(DatumReferenceSingle reference) { references_.push_back(std::move(reference)); }

protected:
    using GeometricTolerance::GeometricTolerance;

private:
    // Private here, yet still reached through the virtual call in AsExtensionDataContent.
    void Write(KVX::Json& json) const override;

    std::vector<DatumReferenceSingle> references_;
};

/// The class of the tolerances of one characteristic.
template <CharacteristicEnum kCharacteristic, typename Base = GeometricToleranceWithDatumReference>
class ToleranceOf final : public Base {
public:
    // Ties the characteristic to the type, so the two cannot disagree. `Base` decides whether
    // datums are possible: FlatnessTolerance, built on GeometricTolerance, has no AddReference.
    ToleranceOf() : Base(kCharacteristic) {}
};

using StraightnessTolerance = ToleranceOf<CharacteristicEnum::kStraightness, GeometricTolerance>;
using FlatnessTolerance = ToleranceOf<CharacteristicEnum::kFlatness, GeometricTolerance>;
using RoundnessTolerance = ToleranceOf<CharacteristicEnum::kRoundness, GeometricTolerance>;
using CylindricityTolerance = ToleranceOf<CharacteristicEnum::kCylindricity, GeometricTolerance>;
using LineProfileTolerance = ToleranceOf<CharacteristicEnum::kLineProfile>;
using SurfaceProfileTolerance = ToleranceOf<CharacteristicEnum::kSurfaceProfile>;
using AngularityTolerance = ToleranceOf<CharacteristicEnum::kAngularity>;
using PerpendicularityTolerance = ToleranceOf<CharacteristicEnum::kPerpendicularity>;
using ParallelismTolerance = ToleranceOf<CharacteristicEnum::kParallelism>;
using PositionTolerance = ToleranceOf<CharacteristicEnum::kPosition>;
using CoaxialityTolerance = ToleranceOf<CharacteristicEnum::kCoaxiality>;
using SymmetryTolerance = ToleranceOf<CharacteristicEnum::kSymmetry>;
using CircularRunoutTolerance = ToleranceOf<CharacteristicEnum::kCircularRunout>;
using TotalRunoutTolerance = ToleranceOf<CharacteristicEnum::kTotalRunout>;

}  // namespace PMI3DAExtensionData
