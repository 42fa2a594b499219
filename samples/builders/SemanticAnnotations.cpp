/*
 * Builds dimensions, datum identifiers, feature control frames and notes as nodes of a document,
 * and returns light handles that set them up further. Dimensions, frames and identifiers each have
 * a separate state node that depends on them. A dimension is told of its state with SetState,
 * while StateOf finds that of a frame or an identifier as its first dependent, so there the state
 * has to be made before any other dependent.
 */
#include "builders/SemanticAnnotations.h"

#include <utility>

#include "host/annotation/DUx3daGeneralNoteConstraint.h"
#include "host/annotation/DUxDatumIdState.h"
#include "host/annotation/DUxGDTState.h"

namespace samples {
namespace {

// Empty when the document has no standard yet. The default for linear dimensions serves the other
// kinds and hole notes too.
RSeRef<DUxDimensionStyle> DefaultDimensionStyle(const FWxSceneDoc& document) {
    const RSeRef<DUxStandardManager> manager = document.GetStandardManager();
    if (!manager) return {};
    return RSeNarrow<DUxDimensionStyle>(
        DUxStyleUtil::GetObjectDefaultStyle(manager->GetCurrentStandardStyle(), DUxStandardStyle::kLinearDimension));
}

// No value gives an empty reference and adds no node, while 0 is a value and gets one.
RSeRef<RDxReal> NewReal(FWxSceneDoc& document, std::optional<double> value) {
    return value ? document.NewNode<RDxReal>(*value) : RSeRef<RDxReal>();
}

// `State` must be the type that later calls narrow to: DUxLinDimState for Along, DUxHoleNoteState
// for Hole.
template <typename SceneNode, typename State = DUxDimensionState>
DimensionBuilder AddDimension(FWxSceneDoc& document, DUx3daType type, DUxDimensionForm form,
                              std::optional<double> value) {
    const auto dimension = document.NewNode<DUx3DDimension>(type);
    dimension->SetState(NewDependent<State>(dimension));

    const DimensionBuilder builder(AnnotationBuilder::Show<SceneNode>(dimension));
    // Data reaches the state through the dimension, so this works only after SetState.
    builder.Data().form = form;
    builder.Data().primaryValue = NewReal(document, value);
    return builder.Style(DefaultDimensionStyle(document));
}

FrameBuilder AddFrame(FWxSceneDoc& document, RSeRef<UCx3DAnnotationNode> generalNote) {
    const auto frame = document.NewNode<DUx3daGDTConstraint>();
    frame->SetUnderGeneralNote(generalNote.HasTarget());
    // The returned state is not stored, since StateOf finds it by its place. It is made before
    // Show or a caller can add another dependent.
    NewDependent<DUxGDTState>(frame);
    return FrameBuilder(AnnotationBuilder::Show<UCx3daGDTNode>(frame, generalNote));
}

/// The state of a frame or a datum identifier, which is the first node to depend on it.
template <typename State>
RSeRef<State> StateOf(RSeRef<DUx3DAnnotation> symbol) {
    return RSeNarrow<State>(symbol->GetFragment()->GetImmediateDependents(symbol).front());
}

}  // namespace

RSeRef<DUxDimensionStyle> SetStandard(FWxSceneDoc& document, DUxStandardType type, DUxLengthUnit unit) {
    RSeDatabase& database = document.GetRSeDb();
    const auto dimensionStyle = database.New<DUxDimensionStyle>(unit);
    const auto standardStyle = database.New<DUxStandardStyle>(unit);
    // The style returned below is the very one registered here, so a caller who edits it changes
    // the default as well.
    standardStyle->SetObjectDefault(DUxStandardStyle::kLinearDimension, dimensionStyle);
    document.SetStandardManager(database.New<DUxStandardManager>(type, standardStyle));
    return dimensionStyle;
}

DimensionBuilder DimensionBuilder::On(RSeRef<RDxNode> geometry) const {
    // The base class adds the anchor point first, because StartExtensionLine takes the last one in
    // the list. In the other order the line would start at an earlier anchor, or find none.
    AnnotationBuilder::On(geometry);
    return StartExtensionLine();
}

DimensionBuilder DimensionBuilder::On(const AnnotationBuilder& other) const {
    AnnotationBuilder::On(other);
    return StartExtensionLine();
}

DimensionBuilder DimensionBuilder::StartExtensionLine() const {
    Dimension()->AddAnnotationPoint(NewDependent<DUx3daAnnoPoint>(Dimension()->GetAnchorPoints().back()));
    return *this;
}

DimensionBuilder DimensionBuilder::Tolerance(DUxToleranceType type, DUxToleranceValues values) const {
    Data().toleranceType = type;
    Data().tolerance = std::move(values);
    return *this;
}

DimensionBuilder DimensionBuilder::Along(const OxGeVector3d& direction) const {
    // Of the functions here, only AddLinearDimension makes a state of this type.
    RSeNarrow<DUxLinDimState>(Dimension()->GetState())->SetDirection(direction);
    return *this;
}

DimensionBuilder DimensionBuilder::Style(RSeRef<DUxDimensionStyle> style) const {
    Dimension()->SetStyleWrapper(DUxDimensionStyleWrapper(Document(), style));
    return *this;
}

DimensionBuilder DimensionBuilder::Absorbed() const {
    Data().flags |= DUxDimensionState::kAbsorbed;
    return *this;
}

DimensionBuilder AddLinearDimension(FWxSceneDoc& document, double length) {
    return AddDimension<UCx3daLinDimNode, DUxLinDimState>(document, DUx3daType::kLinearDimension,
                                                          DUxDimensionForm::kPlain, length);
}

DimensionBuilder AddAngularDimension(FWxSceneDoc& document, double angle) {
    const auto builder =
        AddDimension<UCx3daAngDimNode>(document, DUx3daType::kAngularDimension, DUxDimensionForm::kPlain, angle);
    // Only the kind of measure changes: the value is stored as it was given, in radians.
    builder.Data().measureKind = DUxMeasureKind::kDecimalDegrees;
    return builder;
}

DimensionBuilder AddDiameterDimension(FWxSceneDoc& document, double diameter) {
    return AddDimension<UCx3daDiaDimNode>(document, DUx3daType::kDiameterDimension, DUxDimensionForm::kDiameter,
                                          diameter);
}

DimensionBuilder AddRadialDimension(FWxSceneDoc& document, double radius) {
    return AddDimension<UCx3daRadDimNode>(document, DUx3daType::kRadialDimension, DUxDimensionForm::kRadius, radius);
}

DimensionBuilder AddHoleNote(FWxSceneDoc& document, double diameter, std::wstring text) {
    // The primary value stays empty: a hole note has its diameter in the hole data, next to its
    // text.
    const auto builder = AddDimension<UCx3daHoleNoteNode, DUxHoleNoteState>(document, DUx3daType::kHoleNote,
                                                                            DUxDimensionForm::kDiameter, std::nullopt);
    builder.Hole().diameter = NewReal(document, diameter);
    builder.Hole().noteText = std::move(text);
    return builder;
}

AnnotationBuilder AddDatum(FWxSceneDoc& document, std::wstring letter) {
    const auto name = document.NewNode<RDxString>(std::move(letter));
    const auto identifier = NewDependent<DUx3daDatumIdConstraint>(name);
    // As the first dependent of the identifier, this is the node that DatumOf looks up.
    NewDependent<DUxDatumIdState>(identifier, name);
    return AnnotationBuilder::Show(identifier);
}

DUxGDTDatum DatumOf(const AnnotationBuilder& identifier, DUxGDTSymbol modifier) {
    return {StateOf<DUxDatumIdState>(identifier.Annotation())->GetDatumIdString(), modifier};
}

FrameBuilder FrameBuilder::Row(DUxCharacteristic characteristic, std::optional<double> tolerance,
                               DUx3daGDTLine::Content details, std::optional<double> displacement) const {
    // These three fields are overwritten, whatever the caller put in `details`. A tolerance or
    // displacement that is not given becomes an empty reference, not zero.
    details.characteristic = characteristic;
    details.tolerance = NewReal(Document(), tolerance);
    details.unequallyDisposedValue = NewReal(Document(), displacement);
    Frame()->AddDataLine(Document().GetRSeDb().New<DUx3daGDTLine>(details));
    return *this;
}

FrameBuilder FrameBuilder::Note(std::wstring text) const {
    StateOf<DUxGDTState>(Annotation())->SetValue(DUxGDTState::EText::kNote, std::move(text));
    return *this;
}

FrameBuilder FrameBuilder::Leader(const DUxLeader& leader) const {
    Frame()->AddLeader(leader);
    return *this;
}

// The empty note makes HasTarget false, so the frame is not marked as standing under a general
// note.
FrameBuilder AddFrame(FWxSceneDoc& document) { return AddFrame(document, {}); }

AnnotationBuilder AddGeneralNote(FWxSceneDoc& document, std::wstring text) {
    return AnnotationBuilder::Show<UCx3daTextNode>(
        document.NewNode<DUx3daGeneralNoteConstraint>(document.NewNode<RDxString>(std::move(text))));
}

FrameBuilder AddFrameTo(const AnnotationBuilder& generalNote) {
    // The note's node both sets that mark on the frame and goes on to Show.
    return AddFrame(generalNote.Document(), generalNote.Node());
}

}  // namespace samples
