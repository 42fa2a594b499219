#pragma once

#include <cstdint>
#include <optional>

#include "host/geometry/GRxPoint3f.h"
#include "host/geometry/GRxTexCoord2.h"
#include "host/geometry/GRxVector3f.h"
#include "host/kernel/MIxSynchronizedDualCurrency.h"
#include "host/store/RSeAllocator.h"

/// The triangles that the host keeps for a face or a body.
struct HostFacets {
    RSeVector<GRxPoint3f> vertices;
    /// One per vertex.
    RSeVector<GRxVector3f> normals;
    /// Three per triangle.
    RSeVector<std::uint32_t> indices;
    /// One per vertex, or none.
    RSeVector<GRxTexCoord2> texCoords;
};

/// Whether the host keeps a tessellation of the face or body at any tolerance. It may still hold no triangle.
bool IsTessellated(const MIxSynchronizedDualCurrency& entity);

/// The facets at the first tolerance, or with `useLod1` at the second where there is one. Nothing without a
/// tessellation. Whatever the host gives, every index names a vertex, and there is a normal for each vertex.
std::optional<HostFacets> ReadFacets(const MIxSynchronizedDualCurrency& entity, bool useLod1);

/// Whether the face, or a face of the body, has a triangle at its first tolerance that names only vertices it has.
bool GivesFacets(const MIxSynchronizedDualCurrency& entity);

/// All faces of a body, in the host's order.
RSeVector<MIxSynchronizedDualCurrency> FacesOf(const MIxSynchronizedDualCurrency& body);
