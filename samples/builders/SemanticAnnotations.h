#pragma once

#include <optional>
#include <string>

#include "builders/AnnotationBuilder.h"
#include "host/annotation/DUx3DDimension.h"
#include "host/annotation/DUx3DSymbol.h"
#include "host/annotation/DUxHoleNoteState.h"
#include "host/annotation/DUxStandardManager.h"

/// Annotations that mean something. Values are in centimetres and radians unless a function says otherwise.
namespace samples {

/// Gives the document a drafting standard, and answers its default dimension style. Dimensions added from then on have
/// that style; those added before have none.
RSeRef<DUxDimensionStyle> SetStandard(FWxSceneDoc& document, DUxStandardType type, DUxLengthUnit unit);

/// A handle to a dimension or a hole note.
class DimensionBuilder : public AnnotationBuilder {
public:
    explicit DimensionBuilder(const AnnotationBuilder& annotation) : AnnotationBuilder(annotation) {}

    /// Adds an anchor point on the geometry, and the start of an extension line there.
    DimensionBuilder On(RSeRef<RDxNode> geometry) const;

    /// Adds an anchor point on another annotation, and the start of an extension line there.
    DimensionBuilder On(const AnnotationBuilder& other) const;

    DimensionBuilder Tolerance(DUxToleranceType type, DUxToleranceValues values) const;

    /// Has a linear dimension measure in this direction of its own coordinates.
    DimensionBuilder Along(const OxGeVector3d& direction) const;

    DimensionBuilder Style(RSeRef<DUxDimensionStyle> style) const;

    /// Has the dimension drawn as a part of the annotation that is attached to it.
    DimensionBuilder Absorbed() const;

    RSeRef<DUx3DDimension> Dimension() const { return RSeNarrow<DUx3DDimension>(Annotation()); }
    DUxDimensionData& Data() const { return Dimension()->GetState()->Edit(); }

    /// For a hole note.
    DUxHoleData& Hole() const { return RSeNarrow<DUxHoleNoteState>(Dimension()->GetState())->EditHole(); }

private:
    /// An annotation point at the anchor point that was added last.
    DimensionBuilder StartExtensionLine() const;
};

DimensionBuilder AddLinearDimension(FWxSceneDoc& document, double length);
DimensionBuilder AddAngularDimension(FWxSceneDoc& document, double angle);
DimensionBuilder AddDiameterDimension(FWxSceneDoc& document, double diameter);
DimensionBuilder AddRadialDimension(FWxSceneDoc& document, double radius);

/// `diameter` is in the length unit of the note's style.
DimensionBuilder AddHoleNote(FWxSceneDoc& document, double diameter, std::wstring text);

AnnotationBuilder AddDatum(FWxSceneDoc& document, std::wstring letter);

/// A datum compartment that names the datum of an identifier.
DUxGDTDatum DatumOf(const AnnotationBuilder& identifier, DUxGDTSymbol modifier = DUxGDTSymbol::kNone);

/// A handle to a feature control frame.
class FrameBuilder : public AnnotationBuilder {
public:
    explicit FrameBuilder(const AnnotationBuilder& annotation) : AnnotationBuilder(annotation) {}

    /// `details` give all of the row but its characteristic and its values.
    FrameBuilder Row(DUxCharacteristic characteristic, std::optional<double> tolerance,
                     DUx3daGDTLine::Content details = {}, std::optional<double> displacement = {}) const;

    /// The formatted text below the frame.
    FrameBuilder Note(std::wstring text) const;

    FrameBuilder Leader(const DUxLeader& leader) const;

    RSeRef<DUx3daGDTConstraint> Frame() const { return RSeNarrow<DUx3daGDTConstraint>(Annotation()); }
};

FrameBuilder AddFrame(FWxSceneDoc& document);

/// Each `\Q` in the text is the place of one frame.
AnnotationBuilder AddGeneralNote(FWxSceneDoc& document, std::wstring text);

/// A frame for the next place in the text of a general note.
FrameBuilder AddFrameTo(const AnnotationBuilder& generalNote);

}  // namespace samples
