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
    /// The box that bounds a work plane; nothing leaves the plane out.
    using PlaneBox = std::function<std::optional<OxGeBoundBox3d>(const UCxWorkplaneNode&)>;

    WorkFeatureNodes() = default;
    WorkFeatureNodes(const FWxSceneDoc* document, TUxViewTypeEnum viewType);

    std::size_t Size() const { return nodes_.size(); }
    RSeRef<SMxSceneNode> Node(std::size_t index) const { return nodes_.at(index); }

    /// A new, unregistered object; null beyond the size, for a node of no known kind and for a plane that is left out.
    std::unique_ptr<KVX::IWorkFeature> CreateWorkFeature(std::size_t index, const KVX::UTF8String& parentId,
                                                         const PlaneBox& planeBox) const;

private:
    bool IsVisible(RSeRef<SMxSceneNode> node) const;

    RSeVector<RSeRef<SMxSceneNode>> nodes_;
    std::map<RSeRef<SMxSceneNode>, bool> visibility_;
};
