#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "export_kit/TUxViewTypeEnum.h"
#include "host/scene/UCxWorkFeatureNode.h"
#include "kvx/api/IWorkFeature.h"

class FWxSceneDoc;

/// The work features of one part or assembly document that the run's filter admits; none without a filter.
class WorkFeatureNodes {
public:
    WorkFeatureNodes() = default;
    WorkFeatureNodes(const FWxSceneDoc* document, TUxViewTypeEnum viewType);

    std::size_t Size() const { return nodes_.size(); }
    RSeRef<SMxSceneNode> Node(std::size_t index) const { return nodes_.at(index); }

    /// True also for a node of which the host said nothing.
    bool IsVisible(RSeRef<SMxSceneNode> node) const;

private:
    RSeVector<RSeRef<SMxSceneNode>> nodes_;
    std::map<RSeRef<SMxSceneNode>, bool> visibility_;
};

/// Gives the box that bounds a work plane; nothing leaves the plane out.
using WorkPlaneBox = std::function<std::optional<OxGeBoundBox3d>(const UCxWorkplaneNode&)>;

/// A new, unregistered plane, axis or point; null for any other node and for a plane that is left out.
std::unique_ptr<KVX::IWorkFeature> CreateWorkFeatureObject(RSeRef<SMxSceneNode> node, const KVX::UTF8String& parentId,
                                                           bool visible, const WorkPlaneBox& planeBox);
