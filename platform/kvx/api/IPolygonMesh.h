#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "kvx/api/IGeometry.h"
#include "kvx/api/IdSetSet.h"
#include "kvx/api/Polygon.h"
#include "kvx/api/TextureVertexSet.h"
#include "kvx/api/Vector.h"

namespace KVX {

using PolygonVertex = Position;
using Normal = Vector;

/// Facets over shared lists of vertices, normals and texture coordinates.
class IPolygonMesh : public IGeometry {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual std::uint32_t VertexCount() const = 0;
    virtual PolygonVertex VertexAt(std::uint32_t index) const = 0;

    virtual std::uint32_t VertexNormalCount() const { return 0; }
    virtual Normal VertexNormalAt(std::uint32_t index) const = 0;

    virtual std::uint32_t VertexTextureSetCount() const { return 0; }
    /// The mesh owns the set. Throws `std::out_of_range` at or beyond the count.
    virtual const ITextureVertexSet* VertexTextureSetAt(std::uint32_t /*index*/) const {
        throw std::out_of_range("The mesh has no texture vertex set.");
    }

    virtual std::uint32_t PolygonCount() const = 0;
    virtual IsValueSpecifiedEnum PolygonAt(std::uint32_t index, std::unique_ptr<IPolygon>& polygon) const = 0;

    /// The style sets that the polygons' style indices go into.
    virtual IsValueSpecifiedEnum VertexStyles(IdSetSet& /*styles*/) const { return kNotSpecified; }
    /// The position in `PolygonStyles` of the style set of a whole polygon.
    virtual IsValueSpecifiedEnum PolygonStyleAt(std::uint32_t /*polygon*/, std::uint32_t& /*styleIndex*/) const {
        return kNotSpecified;
    }
    virtual IsValueSpecifiedEnum PolygonStyles(IdSetSet& /*styles*/) const { return kNotSpecified; }
};

}  // namespace KVX
