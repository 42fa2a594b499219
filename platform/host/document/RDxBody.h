#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/document/RDxNode.h"
#include "host/kernel/BODY.h"

/// A body of the model. It owns its kernel bodies: one as a rule, several for a surface made of separate patches,
/// none when it failed to compute.
class RDxBody : public RDxNode {
public:
    enum class EKind { kSolid = 0, kSurface = 1, kConstruction = 2 };

    RDxBody(std::wstring name, EKind kind) : RDxNode(std::move(name)), kind_(kind) {}

    EKind GetKind() const { return kind_; }

    /// The first kernel body; null when there is none.
    BODY* GetBody() const { return bodies_.empty() ? nullptr : bodies_.front(); }
    std::span<BODY* const> GetBodies() const { return bodies_; }

    /// The number of one of the kernel bodies: the node's id for the first, an id of its own for each further one,
    /// and 0 for a body that belongs elsewhere.
    std::uint32_t GetBodyId(const BODY* body) const;

    // Authoring. The node must be in a fragment, and the shape must not change once it has been measured.
    void AddBody(std::unique_ptr<BODY> body);

private:
    struct Patch {
        std::unique_ptr<BODY> body;
        std::uint32_t id;
    };

    EKind kind_;
    std::vector<Patch> patches_;
    std::vector<BODY*> bodies_;
};
