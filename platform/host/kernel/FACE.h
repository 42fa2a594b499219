#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/kernel/Digest.h"
#include "host/kernel/ENTITY.h"
#include "host/kernel/Facets.h"
#include "host/store/RSeRef.h"

class FACE final : public ENTITY {
public:
    explicit FACE(std::vector<std::size_t> edges) : edges_(std::move(edges)) {}

    /// The bounding edges, by their positions in the body.
    const std::vector<std::size_t>& Edges() const { return edges_; }

    /// One tessellation per tolerance, the finest first. Empty for a face that was never tessellated.
    const std::vector<BRK::Facets>& Tessellations() const { return tessellations_; }

    /// The rendering style that the face has of its own; empty when it looks like its body.
    const RSeRefBase& Appearance() const { return appearance_; }

    // Authoring.
    void SetTessellations(std::vector<BRK::Facets> tessellations);
    void SetAppearance(const RSeRefBase& appearance) { appearance_ = appearance; }

private:
    friend class BODY;

    void TransformBy(const OxGeMatrix3d& matrix);
    void UpdateShapeDigest();

    std::vector<std::size_t> edges_;
    std::vector<BRK::Facets> tessellations_;
    /// Of the finest facets. It is kept up to date, since every export asks for it and facets are many.
    std::uint64_t shapeDigest_ = BRK::Digest().Value();
    RSeRefBase appearance_;
};
