#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/annotation/UCx3DAnnotationNode.h"
#include "host/geometry/OxGeMatrix3d.h"
#include "kvx/api/ICurve.h"
#include "kvx/api/IPolygonMesh.h"
#include "kvx/api/UnitTypeEnum.h"
#include "producer/core/IdClaims.h"

/// Makes and registers the objects that carry the graphics of one part's annotations. The id of each is its owner's
/// and a name whose number runs on through the whole part, unless an object of another kind was given that id first:
/// then it takes a "~N" suffix.
class GraphicsFactory {
public:
    explicit GraphicsFactory(KVX::UnitTypeEnum displayLengthUnit) : displayLengthUnit_(displayLengthUnit) {}

    /// The id of a callout element that was composed as `id`. An element made again, as each request for it does,
    /// takes the id of the first.
    KVX::UTF8String ElementId(const KVX::UTF8String& id) { return elementIds_.Claim(id); }

    KVX::ICurve& CreateCurve(const KVX::UTF8String& ownerId, std::unique_ptr<KVX::ICurveData> data);

    KVX::IPolygonMesh& CreatePolygonMesh(const KVX::UTF8String& ownerId, std::uint32_t vertexCount,
                                         std::uint32_t triangleCount, std::vector<double> coordinates,
                                         std::vector<std::uint32_t> indices);

    /// The work plane of the node's annotation. Annotations in one plane share it, and so do the members of a
    /// composite; the first of them to ask owns and places it. False without a plane or without an owner id.
    bool AnnotationPlaneId(const KVX::UTF8String& ownerId, RSeRef<UCx3DAnnotationNode> node, KVX::UTF8String& id,
                           const OxGeMatrix3d& netTransform);

private:
    KVX::UTF8String CreatePlane(const KVX::UTF8String& ownerId, RSeRef<RDxPlane> state, const OxGeMatrix3d& transform);

    KVX::UnitTypeEnum displayLengthUnit_;
    std::uint32_t curveCount_ = 0;
    std::uint32_t meshCount_ = 0;
    std::uint32_t planeCount_ = 0;
    std::unordered_map<RSeRef<RDxPlane>, KVX::UTF8String> planeIds_;
    std::unordered_map<RSeRef<UCx3daCompositeNode>, KVX::UTF8String> compositePlaneIds_;
    IdClaims elementIds_;
};
