#include "geometry/mesh/HostFacets.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "geometry/mesh/TriangleIndices.h"
#include "host/kernel/PMxPartNodeFacetUtil.h"

namespace {

std::vector<double> TolerancesOf(const MIxSynchronizedDualCurrency& entity) {
    std::vector<double> tolerances;
    PMxPartNodeFacetUtil::GetTolerances(entity, tolerances);
    return tolerances;
}

/// Makes the host's lists what the meshes rely on. A triangle that names no vertex is left out; the normals, and the
/// texture coordinates where there are any, are made one per vertex, so that a face that gives fewer or more does not
/// shift those of the faces merged after it. A vertex without a normal or a texture coordinate of its own gets zeros.
void LineUp(HostFacets& facets) {
    const std::size_t vertexCount = facets.vertices.size();
    KeepTrianglesWithin(facets.indices, vertexCount);
    facets.normals.resize(vertexCount);
    if (!facets.texCoords.empty()) facets.texCoords.resize(vertexCount);
}

}  // namespace

bool IsTessellated(const MIxSynchronizedDualCurrency& entity) { return !TolerancesOf(entity).empty(); }

std::optional<HostFacets> ReadFacets(const MIxSynchronizedDualCurrency& entity, bool useLod1) {
    const std::vector<double> tolerances = TolerancesOf(entity);
    if (tolerances.empty()) return std::nullopt;

    const double tolerance = useLod1 && tolerances.size() > 1 ? tolerances[1] : tolerances[0];
    HostFacets facets;
    PMxPartNodeFacetUtil::GetFacets(entity, tolerance, facets.vertices, facets.normals, facets.indices,
                                    facets.texCoords);
    LineUp(facets);
    return facets;
}

bool GivesFacets(const MIxSynchronizedDualCurrency& entity) {
    // Face by face, so that as a rule the facets of one face are copied for the answer and not those of the body.
    return std::ranges::any_of(FacesOf(entity), [](const MIxSynchronizedDualCurrency& face) {
        const auto facets = ReadFacets(face, /*useLod1=*/false);
        return facets && !facets->indices.empty();
    });
}

RSeVector<MIxSynchronizedDualCurrency> FacesOf(const MIxSynchronizedDualCurrency& body) {
    RSeVector<MIxSynchronizedDualCurrency> faces;
    PMxPartNodeFacetUtil::GetBodyFaces(body, faces);
    return faces;
}
