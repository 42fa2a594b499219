/*
 * Copies one display-list item at construction and works out its triangles on demand. Loading
 * decides how the normals are to be read and then records which primitives can be delivered. A
 * polygon request goes from the polygon's number to a primitive, from there to positions in the
 * index lists, and then to vertex, normal and texture indices. Polygon and primitive numbers
 * differ as soon as one primitive is left out.
 */
#include "geometry/mesh/VelkorIndexedMesh.h"

#include <algorithm>

#include "geometry/VelkorGeMatrix.h"
#include "geometry/style/StyleCreation.h"

namespace {

template <typename T>
RSeVector<T> CopyOf(const SMxValueSet<T>* set) {
    // A set that the item lacks becomes an empty list, which the later steps take as not given.
    return set != nullptr ? set->GetRef() : RSeVector<T>();
}

KVX::IdSetSet ColorStyles(const SMxColorSet* colors) {
    KVX::IdSetSet styles;
    if (colors == nullptr) return styles;
    for (const GRxColor& color : colors->GetRef()) {
        KVX::UTF8String id;
        CreateColorStyle(color, id);
        // Colours that lead to the same id share one entry, so places here need not match those in
        // the colour set.
        styles.AddWithUniquenessCheck({std::move(id)});
    }
    return styles;
}

}  // namespace

VelkorIndexedMesh::VelkorIndexedMesh(KVX::UTF8String id, KVX::UTF16String label, RSeRef<SMxDisplayListIndexedMesh> item,
                                     const OxGeMatrix3d& matrix)
    : ModelMesh(std::move(id), std::move(label)) {
    // The item's own transform places it in its list, and `matrix` places the list: the item's is applied first.
    transform_.SetHomogeneousTransf(VelkorGeMatrix(matrix * item->GetTransform()).Elements());
    LoadDisplayList(*item);
}

void VelkorIndexedMesh::LoadDisplayList(const SMxDisplayListIndexedMesh& item) {
    primitive_ = item.GetStyle();
    coordinates_ = CopyOf(item.GetCoordinateSet());
    coordinateIndices_ = CopyOf(item.GetCoordinateIndexSet());
    normals_ = CopyOf(item.GetNormalSet());
    normalIndices_ = CopyOf(item.GetNormalIndexSet());
    texCoordIndices_ = CopyOf(item.GetTexCoordIndexSet());
    polygonStyles_ = ColorStyles(item.GetColorSet());
    // Needs the primitive kind and the copied lists, and must precede the filtering, which reads
    // the flag through `CornersOf`.
    normalPerTriangle_ = HasNormalPerTriangle();
    KeepDrawablePrimitives();
}

void VelkorIndexedMesh::KeepDrawablePrimitives() {
    const std::uint32_t count = PrimitiveCount();
    const auto within = [](const Triangle& corners, std::size_t size) {
        return std::ranges::all_of(corners, [size](std::uint32_t index) { return index < size; });
    };
    polygons_.reserve(count);
    for (std::uint32_t primitive = 0; primitive < count; ++primitive) {
        // The host's lists may name what they do not hold: such a polygon is left out, and the rest stay. Without
        // normals, the normal indices lead nowhere anyway.
        const Corners corners = CornersOf(primitive);
        if (!within(corners.vertices, coordinates_.size())) continue;
        if (!normals_.empty() && !within(corners.normals, normals_.size())) continue;
        // If primitive 1 of three is left out, the list holds 0 and 2, and polygon 1 is primitive
        // 2.
        polygons_.push_back(primitive);
    }
}

KVX::PolygonVertex VelkorIndexedMesh::VertexAt(std::uint32_t index) const {
    return index < VertexCount() ? Widen<KVX::PolygonVertex>(coordinates_[index]) : KVX::PolygonVertex();
}

KVX::Normal VelkorIndexedMesh::VertexNormalAt(std::uint32_t index) const {
    return index < VertexNormalCount() ? Widen<KVX::Normal>(normals_[index]) : KVX::Normal();
}

std::uint32_t VelkorIndexedMesh::PrimitiveCount() const {
    const std::uint32_t count = CountOf(coordinateIndices_.size());
    switch (primitive_) {
        case Primitive::kSegments: return count / 2;
        case Primitive::kTriangleStrip:
        // Raising the count to 2 first keeps the unsigned subtraction from wrapping for an empty
        // or one-index list. Five indices make three triangles.
        case Primitive::kTriangleFan: return std::max(count, 2U) - 2;
        default: return count / 3;
    }
}

VelkorIndexedMesh::Triangle VelkorIndexedMesh::PositionsOf(std::uint32_t polygon) const {
    switch (primitive_) {
        // Segment 1 gives positions 2, 2, 3. The largest position stands last here as in the other
        // cases, and `CornersOf` relies on that.
        case Primitive::kSegments: return {2 * polygon, 2 * polygon, 2 * polygon + 1};
        case Primitive::kTriangleStrip:
            // Odd triangles are not reversed: they keep the order in which the strip lists them.
            return {polygon, polygon + 1, polygon + 2};
        case Primitive::kTriangleFan: return {0, polygon + 1, polygon + 2};
        default: return {3 * polygon, 3 * polygon + 1, 3 * polygon + 2};
    }
}

bool VelkorIndexedMesh::HasNormalPerTriangle() const {
    const bool isList = primitive_ != Primitive::kSegments && primitive_ != Primitive::kTriangleStrip &&
                        primitive_ != Primitive::kTriangleFan;
    // Decided for the whole list: reading some triangles one way and the rest the other gives the first ones normals
    // of unrelated vertices. When the count fits both, the normals are taken for the vertices'.
    return isList && normalIndices_.empty() && normals_.size() == PrimitiveCount() && normals_.size() != VertexCount();
}

VelkorIndexedMesh::Corners VelkorIndexedMesh::CornersOf(std::uint32_t primitive) const {
    const Triangle at = PositionsOf(primitive);
    const auto pick = [&](const RSeVector<std::uint32_t>& list, const Triangle& otherwise) {
        // Testing the last position is enough, as it is the largest. A list that is empty or too
        // short for this primitive gives way to `otherwise` for all three corners, so they never
        // mix two sources.
        return at.back() < list.size() ? Triangle{list[at[0]], list[at[1]], list[at[2]]} : otherwise;
    };

    // `PrimitiveCount` derives from this same list, so for a counted primitive the positions lie
    // within it.
    const Triangle vertices = pick(coordinateIndices_, at);
    return {.vertices = vertices,
            .normals = normalPerTriangle_ ? Triangle{primitive, primitive, primitive} : pick(normalIndices_, vertices),
            .textureVertices = pick(texCoordIndices_, vertices)};
}

KVX::IsValueSpecifiedEnum VelkorIndexedMesh::PolygonAt(std::uint32_t index,
                                                       std::unique_ptr<KVX::IPolygon>& polygon) const {
    // Must come before `polygons_[index]`, which does no check of its own.
    RequirePolygon(index);
    const Corners corners = CornersOf(polygons_[index]);
    polygon = MakePolygon(corners.vertices, corners.normals, corners.textureVertices);
    return KVX::kSpecified;
}

KVX::IsValueSpecifiedEnum VelkorIndexedMesh::PolygonStyleAt(std::uint32_t polygon, std::uint32_t& styleIndex) const {
    RequirePolygon(polygon);
    // An empty first set counts as no style, even when others follow it.
    if (polygonStyles_.IsEmpty() || polygonStyles_.At(0).IsEmpty()) return KVX::kNotSpecified;
    return KVX::Specify(styleIndex, 0U);
}

KVX::IsValueSpecifiedEnum VelkorIndexedMesh::PolygonStyles(KVX::IdSetSet& styles) const {
    return polygonStyles_.IsEmpty() ? KVX::kNotSpecified : KVX::Specify(styles, polygonStyles_);
}
