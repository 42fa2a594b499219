#include "geometry/mesh/HostFacets.h"

#include <vector>

#include "host/kernel/PMxPartNodeFacetUtil.h"

namespace {

std::vector<double> TolerancesOf(const MIxSynchronizedDualCurrency& entity) {
    std::vector<double> tolerances;
    PMxPartNodeFacetUtil::GetTolerances(entity, tolerances);
    return tolerances;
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
    return facets;
}

bool GivesFacets(const MIxSynchronizedDualCurrency& entity) {
    const auto facets = ReadFacets(entity, /*useLod1=*/false);
    return facets && !facets->vertices.empty();
}

RSeVector<MIxSynchronizedDualCurrency> FacesOf(const MIxSynchronizedDualCurrency& body) {
    RSeVector<MIxSynchronizedDualCurrency> faces;
    PMxPartNodeFacetUtil::GetBodyFaces(body, faces);
    return faces;
}
