#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace KVX {

struct MeshTextureVertex2D {
    double u = 0;
    double v = 0;

    friend bool operator==(const MeshTextureVertex2D&, const MeshTextureVertex2D&) = default;
};

/// The texture coordinates of a mesh.
class ITextureVertexSet {
public:
    virtual ~ITextureVertexSet() = default;

    virtual std::uint32_t VertexCount() const = 0;
    /// Throws `std::out_of_range` at or beyond the count.
    virtual void VertexAt(std::uint32_t index, MeshTextureVertex2D& vertex) const = 0;
};

/// Keeps its coordinates in single precision.
class TextureVertexSet2D final : public ITextureVertexSet {
public:
    std::uint32_t VertexCount() const override { return static_cast<std::uint32_t>(vertices_.size()); }
    void VertexAt(std::uint32_t index, MeshTextureVertex2D& vertex) const override {
        const auto [u, v] = vertices_.at(index);
        vertex = {u, v};
    }

    void Reserve(std::size_t count) { vertices_.reserve(count); }

    /// With `skipDuplicate`, a vertex that the set holds is not added again.
    void AddVertex(const MeshTextureVertex2D& vertex, bool skipDuplicate) {
        const std::array narrowed{static_cast<float>(vertex.u), static_cast<float>(vertex.v)};
        if (skipDuplicate && std::find(vertices_.begin(), vertices_.end(), narrowed) != vertices_.end()) return;
        vertices_.push_back(narrowed);
    }

private:
    std::vector<std::array<float, 2>> vertices_;
};

}  // namespace KVX
