#include "host/assembly/AMxPathUtil.h"

#include "host/scene/SMxSceneTagMap.h"
#include "host/store/RSeMetaType.h"

namespace AMxPathUtil {

void PathToPath(RDxOccurrencePath::Span path, SMxScenePath& scenePath, bool withComponent) {
    for (const auto& occurrence : path) scenePath.Push(AMxSceneUtil::GetGraphics(occurrence));
    if (withComponent && !path.empty()) {
        scenePath.Push(SMxDataUtil::SceneNodeOf<SMxSceneNode>(path.back()->GetComponent()));
    }
}

RDxOccurrencePath OccurrencesOf(const SMxScenePath& scenePath) {
    RDxOccurrencePath path;
    for (const auto& node : scenePath) {
        if (const auto occurrence = RSeNarrow<RDxComponentInstance>(node->GetModelNode())) path.Push(occurrence);
    }
    return path;
}

}  // namespace AMxPathUtil
