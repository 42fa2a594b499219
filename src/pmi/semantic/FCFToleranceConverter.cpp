/*
 * Reads a feature control frame row by row into tolerances, finds the one item that they all apply
 * to, and hands them to the owning annotation. The tolerances wait in `unfiled_` until the item is
 * known, because setting the target reaches only those that are still there. Their ids stay behind
 * in `toleranceIds_`, and the item's id in `tolerancedId_`, for callers that ask after the
 * conversion. The item comes from the general note, from the frame's own target, or else through
 * an absorbed dimension or the anchor annotation.
 */
#include "pmi/semantic/FCFToleranceConverter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/annotation/DUxStandardManager.h"
#include "host/document/FWxSceneDoc.h"
#include "pmi/context/Dependencies.h"
#include "pmi/context/VelkorPMIContext.h"
#include "pmi/semantic/VelkorPMIDatumId.h"
#include "pmi/text/BetweenModifierExtractor.h"
#include "producer/core/RSeRefCast.h"
#include "producer/core/Units.h"

namespace pmi = PMI3DAExtensionData;

namespace {

/// The first node of class `T` that is immediately computed from `node`; empty when there is none.
template <typename T>
RSeRef<T> FirstImmediateDependent(RSeRef<RDxNode> node) {
    return FirstOfClass<T>(node->GetFragment()->GetImmediateDependents(node));
}

/// Empty for a blank compartment, and for a letter that no identifier has.
RSeRef<DUx3DAnnotation> DatumIdentifierOf(RSeRef<RDxString> datumName) {
    // The row and the identifier share one string node, so the identifier is found as a dependent
    // of that node and no letters are compared.
    if (!datumName) return {};
    return FirstImmediateDependent<DUx3daDatumIdConstraint>(datumName);
}

// A missing row counts as kNone, so a blank row beside a position row keeps a frame from being
// uniform.
DUxCharacteristic CharacteristicOf(RSeRef<DUx3daGDTLine> row) {
    return row ? row->GetGeomCharacteristic() : DUxCharacteristic::kNone;
}

bool ShowLeadingZero(RSeRef<DUxStandardStyle> standard) {
    const auto style = RSeRefCast<DUxDimensionStyle>(
        DUxStyleUtil::GetObjectDefaultStyle(standard, DUxStandardStyle::kLinearDimension));
    // Without a dimension style the leading zero is shown.
    return !style || style->GetShowLeadingZero();
}

/// Nothing for an object that a tolerance cannot apply to.
std::optional<pmi::GeometricToleranceTargetId> AsToleranceTarget(const pmi::PMIBase* item) {
    using TargetId = pmi::GeometricToleranceTargetId;
    // The target id is built from the concrete type, hence one cast for each. A null item fails
    // all three and gives nothing as well.
    if (const auto* location = dynamic_cast<const pmi::DimensionalLocation*>(item)) return TargetId(*location);
    if (const auto* size = dynamic_cast<const pmi::DimensionalSize*>(item)) return TargetId(*size);
    if (const auto* aspect = dynamic_cast<const pmi::ShapeAspect*>(item)) return TargetId(*aspect);
    return std::nullopt;
}

}  // namespace

FCFToleranceConverter::FCFToleranceConverter(RSeRef<UCx3DAnnotationNode> node, VelkorPMIContext& context,
                                             VelkorPMIAnnotation& owner)
    : constraint_(RSeRefCast<DUx3daGDTConstraint>(node->Get3DAnnotation())), context_(context), owner_(owner) {}

bool FCFToleranceConverter::Convert() {
    // The cast in the constructor leaves this empty for a node that shows some other annotation.
    if (!constraint_) return true;
    FindGDTState();
    CreateTolerances();
    ResolveTolerancedTarget();
    // Has to come after the target is resolved. Each tolerance passes into the owner's hands here,
    // and `unfiled_` is left empty.
    for (auto& tolerance : std::exchange(unfiled_, {})) owner_.AddObject(std::move(tolerance));
    return true;
}

std::vector<RSeRef<DUx3DAnnotation>> FCFToleranceConverter::Prerequisites(RSeRef<UCx3DAnnotationNode> node,
                                                                          const VelkorPMIContext& context) {
    const auto frame = RSeRefCast<DUx3daGDTConstraint>(node->Get3DAnnotation());
    if (!frame) return {};

    // Follows the order in which Convert needs them: the datums while the rows are read, the
    // anchor once the target is sought. Blank compartments keep an empty entry, so two rows give
    // six datum entries and the anchor makes seven.
    std::vector<RSeRef<DUx3DAnnotation>> annotations;
    for (const auto& row : frame->DataLines()) {
        if (!row) continue;
        for (const auto& name : {row->GetDatumA(), row->GetDatumB(), row->GetDatumC()}) {
            annotations.push_back(DatumIdentifierOf(name));
        }
    }
    annotations.push_back(context.FindAnchorAnnotation(frame));
    return annotations;
}

const pmi::ShapeAspect* FCFToleranceConverter::TolerancedShapeAspect() const {
    const pmi::PMIBase* item = context_.Registry().QueryObject(tolerancedId_);
    // A size stands for the aspect that it measures, so one more lookup leads from the dimension
    // to its target. `tolerancedId_` is filled by Convert, which must have run before.
    if (const auto* size = dynamic_cast<const pmi::DimensionalSize*>(item)) {
        item = context_.Registry().QueryObject(size->TargetId());
    }
    return dynamic_cast<const pmi::ShapeAspect*>(item);
}

void FCFToleranceConverter::FindGDTState() { state_ = FirstImmediateDependent<DUxGDTState>(constraint_); }

ToleranceFormat FCFToleranceConverter::Format() const {
    const RSeRef<DUxStandardManager> manager = SVxDocUtil::DocumentOf(constraint_)->GetStandardManager();
    const RSeRef<DUxStandardStyle> standard = manager ? manager->GetCurrentStandardStyle() : RSeRef<DUxStandardStyle>();
    // The unit of the document's current standard goes first; the context's unit for dimensions
    // steps in when there is no manager or no standard.
    return {
        .unit = standard ? MapHostUnitToKVXUnit(standard->GetLengthUnit()) : context_.DimensionLengthUnit(),
        .showLeadingZero = ShowLeadingZero(standard),
    };
}

void FCFToleranceConverter::CreateTolerances() {
    const auto& rows = constraint_->DataLines();
    // The call of rows.front() below needs at least one row.
    if (rows.empty()) return;

    const ToleranceFormat format = Format();
    for (const auto& row : rows) {
        if (row) AddTolerance(*row, format);
    }

    const DUxCharacteristic first = CharacteristicOf(rows.front());
    // Two position rows label the annotation "position"; a position row over a flatness row leaves
    // the label as it was.
    const bool uniform = std::ranges::all_of(rows, [&](const auto& row) { return CharacteristicOf(row) == first; });
    if (uniform) RenameAnnotation(first);
}

void FCFToleranceConverter::RenameAnnotation(DUxCharacteristic characteristic) const {
    // Under a general note the owner is the note, whose label must not be replaced by that of one
    // frame in its text.
    if (!constraint_->IsUnderGeneralNote()) owner_.SetLabel(CharacteristicName(characteristic));
}

void FCFToleranceConverter::AddTolerance(const DUx3daGDTLine& row, const ToleranceFormat& format) {
    auto tolerance = MakeTolerance(row.GetGeomCharacteristic());
    // A row whose characteristic has no tolerance class is dropped before it takes an id.
    if (!tolerance) return;

    tolerance->SetId(context_.Registry().MakeId(SemanticKind::kGeometricTolerance));
    // The parent is the last row that gave a tolerance, not simply the row above: when the second
    // of three rows is dropped, the third hangs from the first.
    if (!toleranceIds_.empty()) tolerance->SetParentToleranceId(toleranceIds_.back());
    AddDatumReferences(row, *tolerance);
    ApplyLineValues(row, format, *tolerance);

    // The id must be read before the next line moves the tolerance away.
    toleranceIds_.push_back(tolerance->Id());
    unfiled_.push_back(std::move(tolerance));
}

void FCFToleranceConverter::AddDatumReferences(const DUx3daGDTLine& row, pmi::GeometricTolerance& tolerance) const {
    // Whether a tolerance can carry datums is decided by its class; for the others the row's
    // compartments are ignored.
    auto* withDatums = dynamic_cast<pmi::GeometricToleranceWithDatumReference*>(&tolerance);
    if (!withDatums) return;
    AddDatumReference(*withDatums, row.GetDatumA(), row.GetDatumAModifier());
    AddDatumReference(*withDatums, row.GetDatumB(), row.GetDatumBModifier());
    AddDatumReference(*withDatums, row.GetDatumC(), row.GetDatumCModifier());
}

void FCFToleranceConverter::AddDatumReference(pmi::GeometricToleranceWithDatumReference& tolerance,
                                              RSeRef<RDxString> datumName, DUxGDTSymbol modifierSymbol) const {
    const auto identifier = DatumIdentifierOf(datumName);
    const auto* datum = dynamic_cast<const VelkorPMIDatumId*>(context_.FindAnnotationObject(identifier));
    // A compartment that leads to no datum adds no reference, and later ones move up: with B
    // blank, C becomes the second reference.
    if (!datum || datum->DatumId().IsEmpty()) return;

    pmi::DatumReferenceSingle reference;
    reference.SetReferencedDatumId(datum->DatumId());
    // A symbol that modifies no datum still leaves the plain reference in place.
    if (const auto type = DatumModifierOf(modifierSymbol)) {
        pmi::DatumRefModifierSimple modifier;
        modifier.SetModifierType(*type);
        reference.AddModifier(modifier);
    }
    tolerance.AddReference(std::move(reference));
}

void FCFToleranceConverter::ResolveTolerancedTarget() {
    const auto targets = context_.SemanticTargets(constraint_);
    // Asked first, because a frame in a general note applies to the default aspect whatever
    // targets it has.
    if (constraint_->IsUnderGeneralNote()) {
        SetTolerancedTarget(owner_.AdoptDefaultShapeAspect());
    } else if (targets.size() == 1) {
        const KVX::UTF8String& target = targets.front();
        owner_.AdoptIfUnowned(target);
        // A between note wins over an all-around leader. When neither is present, the target
        // itself is toleranced.
        auto extent = MakeBetweenAspect(target);
        if (!extent) extent = MakeAllAroundAspect(target);
        SetTolerancedTarget(extent.value_or(target));
    } else if (targets.empty()) {
        ResolveThroughAbsorbedDimension();
        // Runs also when the dimension has given an item, so an item found through the anchor
        // takes its place. The early returns there leave the earlier one standing.
        ResolveThroughAnchor();
    }
}

void FCFToleranceConverter::ResolveThroughAbsorbedDimension() {
    const auto measured = context_.SemanticTargets(context_.FindAbsorbedDimension(constraint_));
    if (measured.size() == 1) {
        owner_.AdoptIfUnowned(measured.front());
        SetTolerancedTarget(measured.front());
    } else if (!measured.empty()) {
        // Several measured items have no single target among them, so the aspect of their centre
        // of symmetry is toleranced instead. An empty list sets nothing.
        SetTolerancedTarget(owner_.MakeCentreOfSymmetry(measured, /*asDatum=*/false));
    }
}

void FCFToleranceConverter::ResolveThroughAnchor() {
    const auto* anchor = dynamic_cast<const VelkorPMIAnnotation*>(
        context_.FindAnnotationObject(context_.FindAnchorAnnotation(constraint_)));
    if (!anchor) return;
    const std::vector<KVX::UTF8String> ids = anchor->CollectSemanticObjects();
    if (ids.empty()) return;

    // A frame on a distance controls the middle plane of its two faces.
    const auto* location = dynamic_cast<const pmi::DimensionalLocation*>(context_.Registry().QueryObject(ids.front()));
    // Only the first object of the anchor counts.
    SetTolerancedTarget(location ? owner_.CentreOfSymmetryForLocation(*location) : ids.front());
}

void FCFToleranceConverter::SetTolerancedTarget(const KVX::UTF8String& itemId) {
    // The tolerances keep the target they had when the item is of a kind that cannot be
    // toleranced, but the id is recorded in either case.
    if (const auto target = AsToleranceTarget(context_.Registry().QueryObject(itemId))) {
        for (const auto& tolerance : unfiled_) tolerance->SetTolerancedId(*target);
    }
    tolerancedId_ = itemId;
}

std::optional<KVX::UTF8String> FCFToleranceConverter::MakeBetweenAspect(const KVX::UTF8String& targetId) const {
    if (!state_ || !state_->HasNote()) return std::nullopt;
    BetweenModifierExtractor note(SVxDocUtil::DocumentOf(state_), state_->Value(DUxGDTState::EText::kNote),
                                  FWxFontTable::kStandardFont);
    // The note must hold exactly one modifier code; the text around it supplies the labels.
    if (!note.Extract() || note.Codes().size() != 1) return std::nullopt;

    pmi::PMIIdSet components;
    for (const std::wstring& label : note.TextFragments()) {
        KVX::UTF8String labelledId;
        // Text that names no shape aspect is passed over. For the labels P and Q and the target T
        // the components become P, T, Q.
        if (!context_.FindIdByName(label, labelledId) || !context_.Registry().FindShapeAspectById(labelledId)) continue;
        owner_.AdoptIfUnowned(labelledId);
        components.Add(labelledId, /*unique=*/true);
        // Takes effect once, so the target comes to stand after the first label.
        components.Add(targetId, /*unique=*/true);
    }
    auto between = context_.Registry().Make<pmi::BetweenShapeAspect>(SemanticKind::kShapeAspect);
    between->SetComponentIds(std::move(components));
    return owner_.AddObject(std::move(between));
}

std::optional<KVX::UTF8String> FCFToleranceConverter::MakeAllAroundAspect(const KVX::UTF8String& targetId) const {
    // The count is tested before the first leader is fetched, and only that leader is asked.
    if (constraint_->GetNumLeaders() == 0 || !constraint_->GetLeader(0).allAround) return std::nullopt;

    pmi::PMIIdSet components;
    components.Add(targetId, /*unique=*/true);
    auto allAround = context_.Registry().Make<pmi::AllAroundShapeAspect>(SemanticKind::kShapeAspect);
    allAround->SetComponentIds(std::move(components));
    return owner_.AddObject(std::move(allAround));
}
