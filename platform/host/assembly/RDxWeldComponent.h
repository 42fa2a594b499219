#pragma once

#include "host/document/RDxBody.h"
#include "host/document/RDxComponent.h"
#include "host/store/RSeAllocator.h"

/// What the weld occurrence of a weldment places. It has no file of its own: it and its beads are nodes of the
/// weldment's document, and the beads lie in the weldment's space.
class RDxWeldComponent : public RDxComponent {
public:
    using RDxComponent::RDxComponent;

    const RSeVector<RSeRef<RDxBody>>& GetBeads() const { return beads_; }

    // Authoring.
    void AddBead(RSeRef<RDxBody> bead) { beads_.push_back(bead); }

private:
    RSeVector<RSeRef<RDxBody>> beads_;
};

/// What an occurrence of the component shows: a part's solids and surfaces, or the weld beads. None for any other.
RSeVector<RSeRef<RDxBody>> BodiesOf(RSeRef<RDxComponent> component);
