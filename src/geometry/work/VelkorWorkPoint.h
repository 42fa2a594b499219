#pragma once

#include "geometry/work/WorkFeatureObject.h"
#include "host/scene/UCxWorkFeatureNode.h"
#include "kvx/api/IWorkFeature.h"

/// A work point. Without host geometry it lies at the origin.
class VelkorWorkPoint final : public WorkFeatureObject<KVX::IWorkPoint> {
public:
    VelkorWorkPoint(RSeRef<UCxWorkpointNode> node, const KVX::UTF8String& parentId, bool visible);

    void Origin(double& x, double& y, double& z) const override;

private:
    OxGePoint3d position_;
};
