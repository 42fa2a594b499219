/*
 * Looks up the scene node recorded for a model object in the process's tag map.
 */
#include "host/scene/SMxSceneTagMap.h"

#include "host/store/RSeProcess.h"

RSeRef<SMxSceneNode> SMxSceneTagMap::GetScene(const RSeRefBase& modelObject, const RSeMetaType& type) const {
    const auto found = scenes_.find(modelObject);
    // The type is tested against the scene node, not the model object; a node of another kind
    // counts as not found.
    return found != scenes_.end() && type.IsMetaBaseOf(found->second) ? found->second : RSeRef<SMxSceneNode>{};
}

const SMxSceneTagMap* SMxDataUtil::GetSceneTagMap() { return RSeProcess::Current().FindState<SMxSceneTagMap>(); }
