#include "geometry/work/WorkFeatureObject.h"

#include "export_kit/TUxWorkFeatureUtilities.h"
#include "producer/core/CurrentRun.h"

WorkFeatureName ClaimWorkFeatureName(RSeRef<SMxSceneNode> node, const KVX::UTF8String& parentId) {
    WorkFeatureName name;
    if (!node) return name;
    TUxWorkFeatureUtilities::GetObjectIdAndLabel(node, parentId, name.id, name.label);
    // Only a design view can be named like this, and a part makes its views before it answers for any child.
    name.id = ClaimUniqueId(name.id);
    return name;
}
