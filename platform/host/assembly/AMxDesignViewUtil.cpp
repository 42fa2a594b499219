#include "host/assembly/AMxDesignViewUtil.h"

#include "host/assembly/AMxDVComponentPatternModifier.h"
#include "host/assembly/AMxPathUtil.h"
#include "host/assembly/AMxViewLookup.h"
#include "host/assets/FWxRenderingStyle.h"
#include "host/scene/PMxBodyNode.h"
#include "host/store/RSeMetaType.h"

namespace AMxDesignViewUtil {

bool GetComponentPatternNodeId(RSeRef<FWxDesignViewModifier> modifier, std::uint32_t& nodeId) {
    const auto ofPattern = RSeNarrow<AMxDVComponentPatternModifier>(modifier);
    if (ofPattern) nodeId = ofPattern->GetNode()->GetId();
    return ofPattern.HasTarget();
}

bool IsBodyColoredInAssembly(const SMxScenePath& path, FWxRenderingStyle*& style) {
    const RDxOccurrencePath occurrences = AMxPathUtil::OccurrencesOf(path);
    const auto body = RSeNarrow<PMxBodyNode>(path.Last());
    style = body ? AMxViewLookup::FindShownColor(occurrences, body->GetModelNode()).GetTarget() : nullptr;
    if (style == nullptr) style = AMxViewLookup::FindInheritedColor(occurrences).GetTarget();
    return style != nullptr;
}

}  // namespace AMxDesignViewUtil
