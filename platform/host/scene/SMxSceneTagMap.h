#pragma once

#include <unordered_map>

#include "host/scene/SMxSceneNode.h"
#include "host/store/RSeMetaType.h"

/// Leads from the model nodes of all open documents to the scene nodes that show them.
class SMxSceneTagMap {
public:
    /// Empty when no scene node of that type shows the object.
    RSeRef<SMxSceneNode> GetScene(const RSeRefBase& modelObject, const RSeMetaType& type) const;

    // Authoring.
    void Tag(const RSeRefBase& modelObject, RSeRef<SMxSceneNode> node) { scenes_.insert_or_assign(modelObject, node); }

private:
    std::unordered_map<RSeRefBase, RSeRef<SMxSceneNode>> scenes_;
};

namespace SMxDataUtil {

/// Null while the host shows nothing.
const SMxSceneTagMap* GetSceneTagMap();

/// The scene node of class `T` that the tag map has for the object; empty without one, or without a tag map.
template <typename T>
RSeRef<T> SceneNodeOf(const RSeRefBase& modelObject) {
    const SMxSceneTagMap* tags = GetSceneTagMap();
    return tags != nullptr ? RSeNarrow<T>(tags->GetScene(modelObject, RSeMetaType::Of<T>())) : RSeRef<T>{};
}

}  // namespace SMxDataUtil
