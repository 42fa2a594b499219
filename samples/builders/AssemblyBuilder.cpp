/*
 * Adds occurrences to an assembly and records what the assembly changes about them. Add,
 * AddMissing and Welds all go through NewOccurrence, which names the occurrence, gives it a scene
 * node with its transform and enters it in the assembly; each then attaches its own file
 * reference. Bodies and positions are overridden in the assembly's own data, addressed by an
 * occurrence path, and the component's document is left alone.
 */
#include "builders/AssemblyBuilder.h"

#include <cstdint>
#include <utility>

#include "host/document/UFRxInstance.h"
#include "host/document/UFRxRep.h"
#include "system/PathText.h"

namespace samples {

using Kind = RDxComponentInstance::EKind;

AssemblyBuilder& AssemblyBuilder::Place(FWxSceneDoc& component, const OxGeMatrix3d& transform) {
    Add(component, transform);
    return *this;
}

Occurrence AssemblyBuilder::Add(FWxSceneDoc& component, const OxGeMatrix3d& transform, Kind kind) {
    // A document without a path is referred to by its file name.
    const std::wstring& path = component.GetPathName().empty() ? component.GetFileName() : component.GetPathName();
    const Occurrence occurrence = NewOccurrence(path, component.GetComponent(), transform, kind);
    occurrence->SetUFRxInstance(UFRxInstance::Create(Document(), path).GetTarget());
    return occurrence;
}

Occurrence AssemblyBuilder::AddMissing(const std::wstring& path) {
    // There is no component to hold, so the occurrence is null in that place. Its name still comes
    // from the path: "Motor.vkp" gives "Motor:1".
    const Occurrence occurrence = NewOccurrence(path, {}, {}, Kind::kOrdinary);
    occurrence->SetUFRxInstance(UFRxInstance::Create(Document(), path).GetTarget());
    return occurrence;
}

RSeRef<RDxComponentPattern> AssemblyBuilder::AddPattern(FWxSceneDoc& component, std::size_t count,
                                                        const OxGeMatrix3d& step, const OxGeMatrix3d& first) {
    const auto pattern = Document().NewNode<RDxComponentPattern>(L"Pattern");
    OxGeMatrix3d transform = first;
    // Multiplying from the left applies the step in the assembly's space, whatever rotation
    // `first` has. With `first` at x = 1.5 and a step of 6, the occurrences lie at 1.5, 7.5 and
    // 13.5. A count of 0 leaves an empty pattern.
    for (std::size_t i = 0; i < count; ++i, transform.preMultBy(step)) pattern->AddInstance(Add(component, transform));
    return pattern;
}

Occurrence AssemblyBuilder::Welds() {
    // The occurrence is kept, so further beads join the same component. It is entered like any
    // other and therefore takes up an index in At.
    if (welds_) return welds_;
    const auto component = Document().NewNode<RDxWeldComponent>(L"Welds");
    Document().SetWeldComponent(component);
    welds_ = NewOccurrence(component->GetName(), component, {}, Kind::kWeld);
    // The beads are stored in the weldment's own file, which is no reference to another.
    welds_->SetUFRxInstance(Document().GetRSeDb().New<UFRxInstance>(Document().GetPathName()).GetTarget());
    return welds_;
}

BodyBuilder AssemblyBuilder::AddWeldBead(std::unique_ptr<BODY> shape) {
    // Called for its effect: it sets the weld component that is fetched below. A null shape gives
    // a bead with an empty body.
    Welds();
    const BodyBuilder bead(Document(), L"Bead", RDxBody::EKind::kSolid);
    Document().GetWeldComponent()->AddBead(bead.Node());
    return shape ? bead.Add(std::move(shape)) : bead;
}

RSeRef<RDxBody> AssemblyBuilder::AddUndrawnWeldBead(std::unique_ptr<BODY> shape) {
    Welds();
    // The body node is made directly, without a BodyBuilder, and so gets no scene node.
    const RSeRef<RDxBody> bead = Document().NewNode<RDxBody>(L"Bead", RDxBody::EKind::kSolid);
    bead->AddBody(std::move(shape));
    Document().GetWeldComponent()->AddBead(bead);
    return bead;
}

RSeRef<AmRxBodyOverrider> AssemblyBuilder::OverrideBody(const RDxOccurrencePath& path, const BodyBuilder& original,
                                                        std::unique_ptr<BODY> shape) {
    const RSeRef<RDxBody> replaced = original.Node();
    // The result is needed twice: in the component's space as the replacing body, and in this
    // assembly's space as the one that is drawn.
    const BodyBuilder inComponent(Document(), replaced->GetName(), replaced->GetKind());
    const BodyBuilder drawn(Document(), replaced->GetName(), replaced->GetKind());
    if (shape) {
        // The copy has to be taken before `shape` is moved away below. The path's transform is
        // applied once, here, so moving the occurrence later would leave the drawn body behind.
        // With a null shape both bodies stay empty.
        drawn.Add(shape->Copy()).Shape().TransformBy(path.EffectiveTransform());
        inComponent.Add(std::move(shape));
    }

    const auto assembly = Document().GetAssembly();
    const auto body = Document().GetRSeDb().New<AmRxOverrideBody>(assembly, inComponent.Node(), drawn.Node()->GetId());
    const std::uint32_t participantId = Document().GetFragment().ReserveId();
    // The reserved number sets the participants of one assembly apart, and the path those of
    // different assemblies.
    const UTxGUID participantGuid = UTxGUID::FromName(Document().GetPathName() + std::to_wstring(participantId));
    const auto overrider = assembly->GetData()->AddBodyOverrider(RDxPassiveOccPath(path));
    overrider->Replace(replaced->GetId(), body, {participantId, participantGuid});
    return overrider;
}

AssemblyBuilder& AssemblyBuilder::Move(const std::wstring& representation, const RDxOccurrencePath& path,
                                       const OxGeMatrix3d& transform) {
    // The id comes from the name, so moves under one name gather in the same representation.
    const UTxGUID id = UTxGUID::FromName(representation);
    if (UFRxRep* rep = Document().GetUFRxRep()) rep->Component()->AddState(representation, id);

    // The override is addressed by the path to the containing assembly and the id of the
    // occurrence in it: {output, turning, gear} becomes {output, turning} and the gear's id. The
    // path must therefore hold at least one occurrence.
    RDxOccurrencePath parents = path;
    parents.Pop();
    const auto assembly = Document().GetAssembly();
    assembly->GetData()->AddPositionOverride(id, {RDxPassiveOccPath(parents), path.Last()->GetId()}, transform);
    assembly->ActivatePR(id);
    return *this;
}

Occurrence AssemblyBuilder::NewOccurrence(const std::wstring& path, RSeRef<RDxComponent> component,
                                          const OxGeMatrix3d& transform, Kind kind) {
    const std::wstring stem(PathText::Stem<wchar_t>(path));
    // A new stem starts at 0 and is raised before use, so numbers begin at 1. Only the stem
    // counts: files of the same name from two folders share one sequence, which keeps the names
    // within the assembly distinct.
    const std::wstring name = stem + L':' + std::to_wstring(++countByName_[stem]);
    const Occurrence occurrence = Document().NewNode<RDxComponentInstance>(name, component, kind);
    const auto graphics = Document().NewSceneNode<SMxSceneNode>(Document().GetComponentNode(), occurrence);
    graphics->SetTransform(transform);
    Document().GetAssembly()->AddInstance(occurrence, *graphics);
    return occurrence;
}

}  // namespace samples
