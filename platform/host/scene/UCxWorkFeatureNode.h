#pragma once

#include "host/document/RDxGeometry3.h"
#include "host/geometry/OxGeBoundBox3d.h"
#include "host/scene/SMxSceneContext.h"
#include "host/scene/SMxSceneNode.h"

/// Shows a work plane, axis or point. The geometry, which is also its model node, is empty when it failed to compute.
class UCxWorkFeatureNode : public SMxSceneNode {
public:
    using SMxSceneNode::SMxSceneNode;

    /// Around what the node draws, before the node's transform; empty without geometry.
    virtual OxGeBoundBox3d GetBoundingBox(const SMxSceneContext& context) const = 0;
};

class UCxWorkplaneNode : public UCxWorkFeatureNode {
public:
    explicit UCxWorkplaneNode(RSeRef<RDxPlane> plane) : UCxWorkFeatureNode(plane), plane_(plane) {}

    RSeRef<RDxPlane> GetPlane() const { return plane_; }
    OxGeBoundBox3d GetBoundingBox(const SMxSceneContext& context) const override;

private:
    RSeRef<RDxPlane> plane_;
};

class UCxWorkaxisNode : public UCxWorkFeatureNode {
public:
    explicit UCxWorkaxisNode(RSeRef<RDxLine3> line) : UCxWorkFeatureNode(line), line_(line) {}

    RSeRef<RDxLine3> GetLine() const { return line_; }
    OxGeBoundBox3d GetBoundingBox(const SMxSceneContext& context) const override;

private:
    RSeRef<RDxLine3> line_;
};

class UCxWorkpointNode : public UCxWorkFeatureNode {
public:
    explicit UCxWorkpointNode(RSeRef<RDxPoint3> point) : UCxWorkFeatureNode(point), point_(point) {}

    RSeRef<RDxPoint3> GetPoint() const { return point_; }
    OxGeBoundBox3d GetBoundingBox(const SMxSceneContext& context) const override;

private:
    RSeRef<RDxPoint3> point_;
};

namespace SMxDataUtil {

inline void BBoxTransformBy(OxGeBoundBox3d& box, const OxGeMatrix3d& matrix) { box.transformBy(matrix); }

}  // namespace SMxDataUtil
