/*
 * Classifies and measures bodies from their faces, edges, vertices and stored facets. Area, volume
 * and box share one walk over the triangles of each face's first tessellation, so a face without
 * facets adds nothing to them.
 */
#include "host/kernel/mix.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "host/kernel/entity_iterator.h"

namespace {

template <typename Visitor>
void ForEachTriangle(const MIxBODY& body, Visitor visit) {
    for (const FACE& face : BRK::entity_iterator<FACE>(body.GetBody())) {
        if (face.Tessellations().empty()) continue;
        const BRK::Facets& facets = face.Tessellations().front();
        const auto corner = [&](std::size_t index) {
            const GRxPoint3f& p = facets.vertices.at(facets.indices[index]);
            return OxGePoint3d(p.x, p.y, p.z);
        };
        // The bound leaves out an incomplete triple at the end: 7 indices give two triangles.
        for (std::size_t i = 0; i + 2 < facets.indices.size(); i += 3) visit(corner(i), corner(i + 1), corner(i + 2));
    }
}

}  // namespace

namespace mix {

bool is_WireBody(const MIxENTITY& entity) {
    // A null entity, or one that is no body, becomes a null body here; that has no edges, so the
    // answer is false.
    auto* body = dynamic_cast<BODY*>(entity.GetEntity());
    return BRK::entity_iterator<FACE>(body).empty() && !BRK::entity_iterator<EDGE>(body).empty();
}

bool is_solid_body_comprehensive_test(const MIxBODY& body) {
    const BRK::entity_iterator<FACE> faces(body.GetBody());
    // One counter per edge, indexed by the edge numbers that the faces hold. An edge counted once,
    // as on an open border, or three times fails the test.
    std::vector<int> uses(BRK::entity_iterator<EDGE>(body.GetBody()).size());
    for (const FACE& face : faces) {
        for (const std::size_t edge : face.Edges()) ++uses.at(edge);
    }
    return !faces.empty() && std::ranges::all_of(uses, [](int count) { return count == 2; });
}

void transform_body(const OxGeMatrix3d& matrix, const MIxBODY& body) {
    if (body) body.GetBody()->TransformBy(matrix);
}

double body_area(const MIxBODY& body) {
    double area = 0;
    ForEachTriangle(body, [&](const OxGePoint3d& a, const OxGePoint3d& b, const OxGePoint3d& c) {
        // The length of the cross product is twice the triangle's area, hence the halving at the
        // end.
        area += (b - a).crossProduct(c - a).length();
    });
    return area / 2;
}

double body_volume(const MIxBODY& body) {
    if (!is_solid_body_comprehensive_test(body)) return 0;
    double volume = 0;
    ForEachTriangle(body, [&](const OxGePoint3d& a, const OxGePoint3d& b, const OxGePoint3d& c) {
        // Six times the signed volume of the tetrahedron between the origin and the triangle:
        // corners (1,0,0), (0,1,0), (0,0,1) give 1, so 1/6. On a closed body with consistent
        // winding, the parts outside it cancel.
        volume += a.asVector().dotProduct((b - a).crossProduct(c - a));
    });
    return volume / 6;
}

OxGeBoundBox3d body_box(const MIxBODY& body) {
    OxGeBoundBox3d box;
    // The vertices cover edges and faces without facets; the facets cover curved faces that bulge
    // beyond their vertices.
    for (const VERTEX& vertex : BRK::entity_iterator<VERTEX>(body.GetBody())) box.extend(vertex.Position());
    ForEachTriangle(body, [&](const OxGePoint3d& a, const OxGePoint3d& b, const OxGePoint3d& c) {
        box.extend(a).extend(b).extend(c);
    });
    return box;
}

}  // namespace mix
