#pragma once

#include <cstdint>
#include <vector>

#include "host/kernel/Facets.h"
#include "host/kernel/MIxSynchronizedDualCurrency.h"
#include "host/store/RSeAllocator.h"

/// The host's tessellator. Every call replaces what its out-parameters held.
namespace PMxPartNodeFacetUtil {

/// All faces in the kernel's order, body after body.
void GetBodyFaces(const MIxSynchronizedDualCurrency& body, RSeVector<MIxSynchronizedDualCurrency>& faces);

/// The tolerances at which facets are kept, the finest first; none without a tessellation. Bodies answer with those of
/// their first tessellated face.
void GetTolerances(const MIxSynchronizedDualCurrency& entity, std::vector<double>& tolerances);

/// The facets kept nearest to `tolerance`: one normal per vertex, three indices per triangle, and one texture
/// coordinate per vertex or none at all.
void GetFacets(const MIxSynchronizedDualCurrency& entity, double tolerance, RSeVector<GRxPoint3f>& vertices,
               RSeVector<GRxVector3f>& normals, RSeVector<std::uint32_t>& indices, RSeVector<GRxTexCoord2>& texCoords);

}  // namespace PMxPartNodeFacetUtil
