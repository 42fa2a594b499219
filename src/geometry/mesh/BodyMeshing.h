#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "geometry/mesh/VelkorBodyPolygonMesh.h"
#include "geometry/mesh/VelkorFacePolygonMesh.h"
#include "geometry/style/OwnerStyles.h"
#include "host/geometry/OxGeMatrix3d.h"
#include "host/kernel/MIxSynchronizedDualCurrency.h"

class FWxSceneDoc;

/// What a part, an assembly or the per-body producer says about a mesh of one of its bodies.
struct MeshRecipe {
    KVX::UTF8String id;
    KVX::UTF16String label;
    /// Those of the body, and so of every face without a colour of its own.
    KVX::IdSet styles;
    KVX::UnitTypeEnum displayLengthUnit = KVX::UnitTypeEnum::kNone;
    /// Whether the body is shown, and so each mesh of it.
    bool visible = true;
    /// Where the faces' own colours are read.
    FWxSceneDoc* document = nullptr;
    /// Records the styles made for those colours. When it is null, faces get no colours of their own.
    OwnerStyles* ownerStyles = nullptr;
    /// `styles` come from an override that covers the faces' own colours: every polygon takes them.
    bool stylesCoverFaces = false;
    /// The styles that a mesh of `CreateFaceMesh` holds itself, when they are not `styles`. A face without a colour of
    /// its own still gives its polygons `styles`, unless `ownerStyles` is null.
    std::optional<KVX::IdSet> faceMeshStyles;
};

/// One unregistered mesh of all tessellated faces of `body`, at the level of detail that `useLod1` chooses.
std::unique_ptr<VelkorBodyPolygonMesh> CreateBodyMesh(const MIxSynchronizedDualCurrency& body, const MeshRecipe& recipe,
                                                      bool useLod1,
                                                      const OxGeMatrix3d& transform = OxGeMatrix3d::kIdentity);

/// The unregistered mesh of one face at the first level of detail; empty when the face has no tessellation.
/// `faceIndex` is its position among all faces of its body.
std::unique_ptr<VelkorFacePolygonMesh> CreateFaceMesh(const MIxSynchronizedDualCurrency& face, std::uint32_t faceIndex,
                                                      const MeshRecipe& recipe);
