#pragma once

#include <utility>

#include "geometry/GeometryObject.h"
#include "host/scene/SMxSceneNode.h"

struct WorkFeatureName {
    KVX::UTF8String id;
    KVX::UTF16String label;
};

/// The id and label of the object for a work-feature node; both are empty for an empty handle. Claims the id, so call
/// it once per object.
WorkFeatureName ClaimWorkFeatureName(RSeRef<SMxSceneNode> node, const KVX::UTF8String& parentId);

/// What work planes, axes and points answer alike.
template <typename Interface>
class WorkFeatureObject : public GeometryObject<Interface, kModelTolerances> {
public:
    WorkFeatureObject(WorkFeatureName name, bool visible)
        : GeometryObject<Interface, kModelTolerances>(std::move(name.id), std::move(name.label)), visible_(visible) {}

    bool IsVisible() const override { return visible_; }

private:
    bool visible_;
};
