#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "builders/BodyBuilder.h"
#include "builders/DocumentBuilder.h"
#include "builders/Placements.h"
#include "host/assembly/AMxAssmDoc.h"
#include "host/assembly/RDxComponentPattern.h"

namespace samples {

using Occurrence = RSeRef<RDxComponentInstance>;

/// Authors an assembly. Occurrences are named after their component and numbered: "Bolt:1", "Bolt:2". A path lists
/// occurrences from this assembly downwards.
class AssemblyBuilder : public DocumentBuilder {
public:
    explicit AssemblyBuilder(AMxAssmDoc& document) : DocumentBuilder(document) {}

    AMxAssmDoc& Document() const { return static_cast<AMxAssmDoc&>(DocumentBuilder::Document()); }

    /// Both add an occurrence of a part or an assembly; `Add` answers it.
    AssemblyBuilder& Place(FWxSceneDoc& component, const OxGeMatrix3d& transform = {});
    Occurrence Add(FWxSceneDoc& component, const OxGeMatrix3d& transform = {},
                   RDxComponentInstance::EKind kind = RDxComponentInstance::EKind::kOrdinary);

    /// An occurrence whose file is not there.
    Occurrence AddMissing(const std::wstring& path);

    /// `count` occurrences: one at `first`, and each further one moved by `step` from the one before.
    RSeRef<RDxComponentPattern> AddPattern(FWxSceneDoc& component, std::size_t count, const OxGeMatrix3d& step,
                                           const OxGeMatrix3d& first = {});

    /// In the order of adding.
    Occurrence At(std::size_t index) const { return Document().GetAssembly()->GetInstances().at(index); }

    /// The occurrence that holds the weld beads. The first call adds it, and so makes the assembly a weldment.
    Occurrence Welds();

    /// `shape` lies in the assembly's space.
    BodyBuilder AddWeldBead(std::unique_ptr<BODY> shape);
    /// A bead that no scene node draws, as when the host has not shown it yet.
    RSeRef<RDxBody> AddUndrawnWeldBead(std::unique_ptr<BODY> shape);

    /// Lets features of this assembly turn one body of an occurrence into `shape`, which lies in the component's space;
    /// null leaves nothing of it. The occurrence must be in its final place.
    RSeRef<AmRxBodyOverrider> OverrideBody(const RDxOccurrencePath& path, const BodyBuilder& original,
                                           std::unique_ptr<BODY> shape);

    /// In the positional representation of this name, which becomes the active one, the occurrence at the end of
    /// `path` has `transform` in its own assembly.
    AssemblyBuilder& Move(const std::wstring& representation, const RDxOccurrencePath& path,
                          const OxGeMatrix3d& transform);

private:
    Occurrence NewOccurrence(const std::wstring& path, RSeRef<RDxComponent> component, const OxGeMatrix3d& transform,
                             RDxComponentInstance::EKind kind);

    std::unordered_map<std::wstring, std::size_t> countByName_;
    Occurrence welds_;
};

}  // namespace samples
