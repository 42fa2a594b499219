/*
 * Makes the curves, meshes and work planes that draw one part's annotations, gives them ids below
 * their owner's and registers them. Curves and meshes are made anew on each call, whereas planes
 * are cached twice: by the host's plane state and by the composite that a node belongs to. A plane
 * request tries the composite first, then the plane state, and makes a plane only when both miss.
 */
#include "pmi/context/GraphicsFactory.h"

#include <utility>

#include "geometry/curve/VelkorCurve.h"
#include "geometry/mesh/VelkorAnnotationMesh.h"
#include "geometry/work/VelkorWorkPlane.h"
#include "host/document/RDxGeometry3.h"
#include "kvx/api/StringUtil.h"
#include "pmi/context/AnnotationCollection.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/Lookup.h"
#include "producer/core/RSeRefCast.h"
#include "producer/core/Units.h"

KVX::ICurve& GraphicsFactory::CreateCurve(const KVX::UTF8String& ownerId, std::unique_ptr<KVX::ICurveData> data) {
    // The count belongs to the part and not to the owner: if the first curve is made for A and the
    // second for B, they are named A\Curve0 and B\Curve1.
    const KVX::UTF8String name = KVX::StringUtil::FromInt(curveCount_++, "Curve%d");
    auto curve = std::make_unique<VelkorCurve>(ClaimUniqueId(ownerId + "\\" + name), std::move(data));
    curve->SetLengthUnit(kModelLengthUnit);
    curve->SetDisplayLengthUnit(displayLengthUnit_);
    return Register(std::move(curve));
}

KVX::IPolygonMesh& GraphicsFactory::CreatePolygonMesh(const KVX::UTF8String& ownerId, std::uint32_t vertexCount,
                                                      std::uint32_t triangleCount, std::vector<double> coordinates,
                                                      std::vector<std::uint32_t> indices) {
    const KVX::UTF8String name = KVX::StringUtil::FromInt(meshCount_++, "PolygonMesh%d");
    return Register(std::make_unique<VelkorAnnotationMesh>(ClaimUniqueId(ownerId + "\\" + name), KVX::UTF16String(name),
                                                           vertexCount, triangleCount, std::move(coordinates),
                                                           std::move(indices)));
}

bool GraphicsFactory::AnnotationPlaneId(const KVX::UTF8String& ownerId, RSeRef<UCx3DAnnotationNode> node,
                                        KVX::UTF8String& id, const OxGeMatrix3d& netTransform) {
    const auto composite = RSeRefCast<UCx3daCompositeNode>(OwningAnnotationNode(node));
    // This comes before the checks below, so once one member has a plane, the others get it even
    // without a plane state or an owner id of their own.
    if (composite && Lookup(compositePlaneIds_, composite, id)) return true;

    const RSeRef<RDxPlane> state = node->Get3DAnnotation()->GetPlaneState();
    if (!state || ownerId.IsEmpty()) return false;

    // Owner id and transform count only for the request that makes the plane; a later one with the
    // same state gets the first plane, whatever it passes.
    if (!Lookup(planeIds_, state, id)) {
        id = CreatePlane(ownerId, state, netTransform);
        planeIds_.emplace(state, id);
    }
    if (composite) compositePlaneIds_.emplace(composite, id);
    return true;
}

KVX::UTF8String GraphicsFactory::CreatePlane(const KVX::UTF8String& ownerId, RSeRef<RDxPlane> state,
                                             const OxGeMatrix3d& transform) {
    OxGePoint3d origin;
    OxGeVector3d xAxis;
    OxGeVector3d yAxis;
    // The axes are read after the transform, so the normal computed from them below is already in
    // the target coordinates.
    OxGePlane(state->GetPlane(/*recompute=*/false)).transformBy(transform).getCoordSystem(origin, xAxis, yAxis);

    const KVX::UTF8String name = KVX::StringUtil::FromInt(planeCount_++, "Plane%d");
    return Register(std::make_unique<VelkorWorkPlane>(ClaimUniqueId(ownerId + "\\" + name), origin,
                                                      xAxis.crossProduct(yAxis), KVX::UTF16String(name), xAxis,
                                                      /*visible=*/true))
        .Id();
}
