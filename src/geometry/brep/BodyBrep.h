#pragma once

#include <cstdint>
#include <memory>

#include "geometry/brep/VelkorBrep.h"
#include "host/geometry/OxGeMatrix3d.h"

class FWxSceneDoc;
struct OwnerStyles;

/// Wire or solid as the body's topology says, and `otherwise` for any other body.
KVX::IBrep::ProducerGeometryTypeEnum ClassifyBody(BODY* body, KVX::IBrep::ProducerGeometryTypeEnum otherwise);

/// The unregistered, unlabelled B-rep of a body that an assembly places itself. It shows the display units of `owner`.
std::unique_ptr<VelkorBrep> CreateBodyBrep(BODY* body, const KVX::IUnit& owner, KVX::UTF8String id,
                                           KVX::UTF8String versionPersistentId, const OxGeMatrix3d& transform,
                                           bool visible, KVX::IdSet styles, std::uint32_t nodeId, bool weldment);

/// Gives each face of the B-rep that has an appearance of its own the style of that appearance, and records the style
/// in `styles`.
void AddOwnFaceStyles(VelkorBrep& brep, OwnerStyles& styles, FWxSceneDoc* document);
