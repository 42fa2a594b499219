#pragma once

#include <span>
#include <vector>

#include "host/kernel/BODY.h"

/// What the host's services exchange in place of kernel objects. It stands for one face, one body, or all the bodies
/// of a body node, and owns none of them.
class MIxSynchronizedDualCurrency {
public:
    MIxSynchronizedDualCurrency() = default;
    explicit MIxSynchronizedDualCurrency(FACE* face) : face_(face) {}
    explicit MIxSynchronizedDualCurrency(BODY* body) : bodies_{body} {}
    explicit MIxSynchronizedDualCurrency(std::span<BODY* const> bodies) : bodies_(bodies.begin(), bodies.end()) {}

    /// The face or the first body; null when it stands for nothing.
    ENTITY* GetEntity() const {
        if (face_ != nullptr) return face_;
        return bodies_.empty() ? nullptr : bodies_.front();
    }

    /// Null unless it stands for a face.
    FACE* GetFace() const { return face_; }

    std::span<BODY* const> GetBodies() const { return bodies_; }

private:
    FACE* face_ = nullptr;
    std::vector<BODY*> bodies_;
};
