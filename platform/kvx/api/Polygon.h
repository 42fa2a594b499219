#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

namespace KVX {

/// One facet of a mesh: for each corner, an index into the mesh's lists. An index list that was not set is empty, and
/// one whose mesh list is empty means nothing.
class IPolygon {
public:
    using Indices = std::span<const std::uint32_t>;

    virtual ~IPolygon() = default;

    virtual Indices VertexIndices() const = 0;
    virtual Indices NormalIndices() const = 0;
    /// Into `IPolygonMesh::VertexStyles`.
    virtual Indices StyleIndices() const = 0;
    /// Which of the mesh's texture vertex sets `TextureIndices` go into.
    virtual std::uint32_t TextureSetIndex() const = 0;
    virtual Indices TextureIndices() const = 0;
};

/// A triangle or quadrilateral that holds its indices in itself. The setters throw `std::invalid_argument` unless they
/// get one index for each corner.
class EditablePolygon final : public IPolygon {
public:
    /// Throws `std::invalid_argument` for more than four corners.
    explicit EditablePolygon(std::size_t cornerCount) : cornerCount_(static_cast<std::uint32_t>(cornerCount)) {
        if (cornerCount > kMaxCornerCount) throw std::invalid_argument("A polygon has at most four corners.");
    }

    Indices VertexIndices() const override { return vertices_.View(); }
    Indices NormalIndices() const override { return normals_.View(); }
    Indices StyleIndices() const override { return styles_.View(); }
    std::uint32_t TextureSetIndex() const override { return textureSet_; }
    Indices TextureIndices() const override { return textures_.View(); }

    void SetVertexIndices(Indices indices) { Fill(vertices_, indices); }
    void SetNormalIndices(Indices indices) { Fill(normals_, indices); }
    void SetStyleIndices(Indices indices) { Fill(styles_, indices); }
    void SetTextureIndices(std::uint32_t textureSet, Indices indices) {
        Fill(textures_, indices);
        textureSet_ = textureSet;
    }

private:
    static constexpr std::size_t kMaxCornerCount = 4;

    struct List {
        std::array<std::uint32_t, kMaxCornerCount> indices{};
        std::uint32_t size = 0;

        Indices View() const { return {indices.data(), size}; }
    };

    // Inline, so that filling a triangle comes down to a few moves: consumers ask for millions of them.
    void Fill(List& list, Indices indices) const {
        if (indices.size() != cornerCount_) throw std::invalid_argument("A polygon takes one index for each corner.");
        for (std::size_t i = 0; i < indices.size(); ++i) list.indices[i] = indices[i];
        list.size = cornerCount_;
    }

    std::uint32_t cornerCount_;
    List vertices_;
    List normals_;
    List styles_;
    List textures_;
    std::uint32_t textureSet_ = 0;
};

namespace PolygonFactory {

inline std::unique_ptr<EditablePolygon> Create(std::size_t cornerCount) {
    return std::make_unique<EditablePolygon>(cornerCount);
}

}  // namespace PolygonFactory

}  // namespace KVX
