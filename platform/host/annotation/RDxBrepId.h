#pragma once

#include <utility>
#include <vector>

#include "host/annotation/NMxMatchingManager.h"
#include "host/document/RDxBody.h"
#include "host/document/RDxNode.h"

class RDxPoint3;

/// Refers to a face, edge or vertex by its persistent name, so it outlasts a recompute, and may outlast the entity.
class RDxBrepId : public RDxNode {
public:
    RDxBrepId(RSeRef<RDxBody> body, NMxName name) : body_(body), entityName_(std::move(name)) {}

    RSeRef<RDxBody> GetBody() const { return body_; }
    const NMxName& GetEntityName() const { return entityName_; }

private:
    RSeRef<RDxBody> body_;
    NMxName entityName_;
};

/// The axis of a round face.
class RDxFaceBoundedAxisId : public RDxBrepId {
public:
    using RDxBrepId::RDxBrepId;
};

/// The surface of a face.
class RDxBoundedFaceGeometryId : public RDxBrepId {
public:
    using RDxBrepId::RDxBrepId;
};

/// The curve of an edge.
class RDxEdgeCurveId : public RDxBrepId {
public:
    RDxEdgeCurveId(RSeRef<RDxBody> body, NMxName name, RSeRef<RDxNode> curve)
        : RDxBrepId(body, std::move(name)), curve_(curve) {}

    /// The model geometry, such as an `RDxLine3` or an `RDxCircle3`.
    RSeRef<RDxNode> GetCurve() const { return curve_; }

private:
    RSeRef<RDxNode> curve_;
};

/// The point of a vertex.
class RDxRobustVertexPointId : public RDxBrepId {
public:
    RDxRobustVertexPointId(RSeRef<RDxBody> body, NMxName name, RSeRef<RDxPoint3> point)
        : RDxBrepId(body, std::move(name)), point_(point) {}

    RSeRef<RDxPoint3> GetPoint3() const { return point_; }

private:
    RSeRef<RDxPoint3> point_;
};

namespace RDxMatchingManager {

/// Matches names in the id's body as it is now.
inline NMxMatchingManager MakeMatchManager(RSeRef<RDxBrepId> id) {
    return NMxMatchingManager(id->GetBody()->GetBody());
}

}  // namespace RDxMatchingManager

namespace DUx3dAnnotationUtil {

/// Replaces `entities` by those that the id names now; false when there are none.
inline bool GetEntitiesFromBrepId(RSeRef<RDxBrepId> id, std::vector<MIxENTITY>& entities) {
    entities = RDxMatchingManager::MakeMatchManager(id).MatchName(id->GetEntityName());
    return !entities.empty();
}

}  // namespace DUx3dAnnotationUtil
