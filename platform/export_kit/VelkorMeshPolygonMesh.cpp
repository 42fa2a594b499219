/*
 * Answers the mesh queries of KVX from flat arrays of vertices, corner indices and style
 * positions. Polygon objects are not stored but built on request. A polygon index out of range
 * throws, through RequirePolygon, while kNotSpecified is kept for a mesh without style sets.
 */
#include "export_kit/VelkorMeshPolygonMesh.h"

#include <span>
#include <stdexcept>

#include "host/kernel/transf.h"
#include "kvx/brep/BRKUtil.h"

// The host's matrix becomes a kernel transform first, as that is the form the KVX converter is
// given.
VelkorMeshPolygonMesh::VelkorMeshPolygonMesh(KVX::UTF8String id, KVX::UTF16String label, const OxGeMatrix3d& transform)
    : id_(std::move(id)),
      label_(std::move(label)),
      transform_(KVX::BRKUtil::ConvertBRKTransfToKVXTransf(mix::make_transf(transform))) {}

KVX::IsValueSpecifiedEnum VelkorMeshPolygonMesh::LengthUnit(KVX::UnitTypeEnum& unit) const {
    return KVX::SpecifyUnit(unit, KVX::UnitTypeEnum::kCentimetre);
}

KVX::PolygonVertex VelkorMeshPolygonMesh::VertexAt(std::uint32_t index) const {
    const auto [x, y, z] = vertices_.at(index);
    return {x, y, z};
}

KVX::Normal VelkorMeshPolygonMesh::VertexNormalAt(std::uint32_t /*index*/) const {
    // The return type has no way to say that there is no normal, so this throws for every index.
    throw std::out_of_range("The mesh has no normals.");
}

KVX::IsValueSpecifiedEnum VelkorMeshPolygonMesh::PolygonAt(std::uint32_t index,
                                                           std::unique_ptr<KVX::IPolygon>& polygon) const {
    RequirePolygon(index);
    auto triangle = KVX::PolygonFactory::Create(kCorners);
    // Polygon 2 takes the three indices from position 6 on. `subspan` does not check its range, so
    // RequirePolygon has to run first.
    triangle->SetVertexIndices(std::span(indices_).subspan(index * kCorners, kCorners));
    polygon = std::move(triangle);
    return KVX::kSpecified;
}

KVX::IsValueSpecifiedEnum VelkorMeshPolygonMesh::PolygonStyleAt(std::uint32_t polygon,
                                                                std::uint32_t& styleIndex) const {
    RequirePolygon(polygon);
    if (styleSets_.IsEmpty()) return KVX::kNotSpecified;
    // Once style positions are given there must be one per polygon, as `at` throws for a polygon
    // beyond their end.
    return KVX::Specify(styleIndex, styleIndices_.empty() ? 0U : styleIndices_.at(polygon));
}

KVX::IsValueSpecifiedEnum VelkorMeshPolygonMesh::PolygonStyles(KVX::IdSetSet& styles) const {
    return styleSets_.IsEmpty() ? KVX::kNotSpecified : KVX::Specify(styles, styleSets_);
}

void VelkorMeshPolygonMesh::RequirePolygon(std::uint32_t index) const {
    if (index >= PolygonCount()) throw std::out_of_range("The mesh has no such polygon.");
}
