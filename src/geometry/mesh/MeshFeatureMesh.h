#pragma once

#include <memory>

#include "export_kit/VelkorMeshPolygonMesh.h"
#include "geometry/style/OwnerStyles.h"
#include "host/document/RDxMeshBody.h"
#include "host/geometry/OxGeMatrix3d.h"

class FWxSceneDoc;

/// The unregistered mesh of one body of a mesh feature, labelled after the feature. It has neither triangles nor styles
/// when the host has not loaded its mesh utility.
///
/// Its styles are recorded in `ownerStyles`; when that is null it gets none. A named style is looked up in `document`,
/// and added to it from the body's material when it is not there.
std::unique_ptr<VelkorMeshPolygonMesh> CreateMeshFeatureMesh(RSeRef<RDxMeshBody> body, KVX::UTF8String id,
                                                             const OxGeMatrix3d& transform, FWxSceneDoc* document,
                                                             OwnerStyles* ownerStyles);
