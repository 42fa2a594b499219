/*
 * Copies a host axis into a start and an end point while constructing, so that the three queries
 * answer from these and do not go back to the host.
 */
#include "geometry/work/VelkorWorkAxis.h"

#include "geometry/Coordinates.h"

namespace {

/// How far the axis reaches beyond the end of its segment, in halves of the segment.
constexpr double kForwardReach = 4.0;

}  // namespace

VelkorWorkAxis::VelkorWorkAxis(RSeRef<UCxWorkaxisNode> node, const KVX::UTF8String& parentId, bool visible)
    : WorkFeatureObject(ClaimWorkFeatureName(node, parentId), visible) {
    if (!node || !node->GetLine()) return;
    RDxLine3& line = *node->GetLine();
    if (line.IsUnbounded()) line.SetUnbounded(false);

    const OxGeLineSeg3d segment = line.GetLine3(/*betweenEnds=*/true);
    const OxGePoint3d middle = segment.midPoint();
    // On a segment from 0 to 10 the middle is 5, so the start moves to 0 - 5 = -5 and the end to
    // 10 + 4 * 5 = 30.
    start_ = segment.startPoint() + (segment.startPoint() - middle);
    end_ = segment.endPoint() + kForwardReach * (segment.endPoint() - middle);
}

void VelkorWorkAxis::Origin(double& x, double& y, double& z) const { WriteCoordinates(start_, x, y, z); }

void VelkorWorkAxis::Direction(double& x, double& y, double& z) const { WriteCoordinates(end_ - start_, x, y, z); }

void VelkorWorkAxis::EndPoint(double& x, double& y, double& z) const { WriteCoordinates(end_, x, y, z); }
