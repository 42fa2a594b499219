#pragma once

#include <cstdint>

#include "host/document/RDxMeshBody.h"
#include "host/store/InterfaceSet.h"
#include "host/store/RSeAllocator.h"

/// The host service for triangle meshes.
class IFxMeshUtil : public RSe::Interface {
public:
    /// Three indices per triangle.
    void GetGeometry(RSeRef<RDxMeshBody> body, RSeVector<GRxPoint3f>& vertices,
                     RSeVector<std::uint32_t>& indices) const;

    /// Null when the body came without one.
    const GRxMaterial* GetMaterial(RSeRef<RDxMeshBody> body) const;

    /// One colour per triangle; false when the body came without.
    bool GetPolygonColors(RSeRef<RDxMeshBody> body, RSeVector<GRxColor>& colors) const;

    /// Keeps the first of all vertices that agree when rounded to `decimals` places, and points the indices at it. No
    /// index is dropped or moved. Throws `std::out_of_range` for an index that names no vertex.
    void WeldVertices(RSeVector<GRxPoint3f>& vertices, RSeVector<std::uint32_t>& indices, int decimals) const;
};

const UTxGUID& UTxGuidForIFxMeshUtil();
