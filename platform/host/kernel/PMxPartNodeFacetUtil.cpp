/*
 * Answers questions about faces and their stored facets by walking the faces of a currency.
 * FindFace does the walk, and the face list, the tolerance query and the facet query all build on
 * it. Nothing is tessellated here: the facets already kept on the faces are copied out and joined
 * into one mesh.
 */
#include "host/kernel/PMxPartNodeFacetUtil.h"

#include <algorithm>
#include <cmath>

#include "host/kernel/entity_iterator.h"

namespace {

/// The first face of the currency that `matches`, or null.
template <typename Predicate>
FACE* FindFace(const MIxSynchronizedDualCurrency& entity, Predicate matches) {
    // A currency that stands for a face is settled by that face alone, without a look at its
    // bodies.
    if (FACE* face = entity.GetFace()) return matches(*face) ? face : nullptr;
    for (BODY* body : entity.GetBodies()) {
        for (FACE& face : BRK::entity_iterator<FACE>(body)) {
            if (matches(face)) return &face;
        }
    }
    return nullptr;
}

// The predicate never matches, so FindFace runs through to the last face.
template <typename Visitor>
void ForEachFace(const MIxSynchronizedDualCurrency& entity, Visitor visit) {
    FindFace(entity, [&](FACE& face) {
        visit(face);
        return false;
    });
}

bool IsTessellated(const FACE& face) { return !face.Tessellations().empty(); }

// The face must have a tessellation, because the result of min_element is dereferenced unchecked.
// On a tie the earlier one wins: with 1 and 3 kept, asking for 2 gives 1.
const BRK::Facets& NearestFacets(const FACE& face, double tolerance) {
    return *std::ranges::min_element(face.Tessellations(), {},
                                     [=](const BRK::Facets& facets) { return std::abs(facets.tolerance - tolerance); });
}

template <typename T>
void Append(RSeVector<T>& to, const RSeVector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

namespace PMxPartNodeFacetUtil {

void GetBodyFaces(const MIxSynchronizedDualCurrency& body, RSeVector<MIxSynchronizedDualCurrency>& faces) {
    faces.clear();
    ForEachFace(body, [&](FACE& face) { faces.emplace_back(&face); });
}

void GetTolerances(const MIxSynchronizedDualCurrency& entity, std::vector<double>& tolerances) {
    tolerances.clear();
    if (const FACE* face = FindFace(entity, IsTessellated)) {
        for (const BRK::Facets& facets : face->Tessellations()) tolerances.push_back(facets.tolerance);
    }
}

void GetFacets(const MIxSynchronizedDualCurrency& entity, double tolerance, RSeVector<GRxPoint3f>& vertices,
               RSeVector<GRxVector3f>& normals, RSeVector<std::uint32_t>& indices, RSeVector<GRxTexCoord2>& texCoords) {
    vertices.clear();
    normals.clear();
    indices.clear();
    texCoords.clear();
    ForEachFace(entity, [&](const FACE& face) {
        if (!IsTessellated(face)) return;
        const BRK::Facets& facets = NearestFacets(face, tolerance);
        // Taken before the vertices are appended. Each face counts its own vertices from 0, so
        // after a face with 4 vertices the next one's indices 0, 1, 2 become 4, 5, 6.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const std::size_t firstIndex = indices.size();
        Append(vertices, facets.vertices);
        Append(normals, facets.normals);
        Append(texCoords, facets.texCoords);
        Append(indices, facets.indices);
        for (std::uint32_t& index : std::span(indices).subspan(firstIndex)) index += base;
    });
    // If some face with vertices brought no texture coordinates, the rest no longer line up with
    // the vertices, so all are dropped.
    if (texCoords.size() != vertices.size()) texCoords.clear();
}

}  // namespace PMxPartNodeFacetUtil
