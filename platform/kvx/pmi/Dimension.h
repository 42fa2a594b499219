#pragma once

#include <optional>
#include <utility>

#include "kvx/api/Matrix3d.h"
#include "kvx/pmi/Enums.h"
#include "kvx/pmi/Measure.h"
#include "kvx/pmi/PMIBase.h"

namespace PMI3DAExtensionData {

/// What sizes and locations have in common.
class Dimension : public PMIBase {
public:
    void SetValue(MeasureWithTolerance value) { value_ = std::move(value); }

    /// The rotation from the direction of the measured geometry to the direction in which it is measured.
    void SetOrientation(const KVX::Matrix3d& rotation) { orientation_ = rotation; }

protected:
    void Write(KVX::Json& json) const override;

private:
    std::optional<MeasureWithTolerance> value_;
    std::optional<KVX::Matrix3d> orientation_;
};

/// The size of one shape aspect.
class DimensionalSize : public Dimension {
public:
    const KVX::UTF8String& TargetId() const { return targetId_; }

    void SetTargetId(KVX::UTF8String id) { targetId_ = std::move(id); }
    void SetDimensionalSizeSubtype(DimensionalSizeSubtypeEnum subtype) { subtype_ = subtype; }

private:
    const char* TypeName() const override { return "DimensionalSize"; }
    void Write(KVX::Json& json) const override;

    KVX::UTF8String targetId_;
    std::optional<DimensionalSizeSubtypeEnum> subtype_;
};

/// The distance between two shape aspects.
class DimensionalLocation : public Dimension {
public:
    const KVX::UTF8String& RelatedTargetId() const { return relatedTargetId_; }
    const KVX::UTF8String& RelatingTargetId() const { return relatingTargetId_; }

    void SetRelatedTargetId(KVX::UTF8String id) { relatedTargetId_ = std::move(id); }
    void SetRelatingTargetId(KVX::UTF8String id) { relatingTargetId_ = std::move(id); }
    void SetLinearDistanceSubtype(LinearDistanceSubtypeEnum subtype) { subtype_ = subtype; }

protected:
    void Write(KVX::Json& json) const override;

private:
    const char* TypeName() const override { return "DimensionalLocation"; }

    KVX::UTF8String relatedTargetId_;
    KVX::UTF8String relatingTargetId_;
    std::optional<LinearDistanceSubtypeEnum> subtype_;
};

/// The angle between two shape aspects.
class AngularLocation : public DimensionalLocation {
public:
    void SetAngleRelator(AngleRelatorEnum relator) { angleRelator_ = relator; }

private:
    const char* TypeName() const override { return "AngularLocation"; }
    void Write(KVX::Json& json) const override;

    std::optional<AngleRelatorEnum> angleRelator_;
};

}  // namespace PMI3DAExtensionData
