#pragma once

#include "geometry/work/WorkFeatureObject.h"
#include "host/scene/UCxWorkFeatureNode.h"
#include "kvx/api/IWorkFeature.h"

/// A work axis, as the host's segment lengthened by half its length backwards and by twice its length forwards. Without
/// host geometry both ends lie at the origin. Making one gives an unbounded host line its ends.
class VelkorWorkAxis final : public WorkFeatureObject<KVX::IWorkAxis> {
public:
    VelkorWorkAxis(RSeRef<UCxWorkaxisNode> node, const KVX::UTF8String& parentId, bool visible);

    void Origin(double& x, double& y, double& z) const override;
    void Direction(double& x, double& y, double& z) const override;
    void EndPoint(double& x, double& y, double& z) const override;

private:
    OxGePoint3d start_;
    OxGePoint3d end_;
};
