#include "host/assembly/AMxGrUtil.h"

#include <cstddef>

#include "host/assembly/AMxPathUtil.h"
#include "host/assembly/AMxViewLookup.h"
#include "host/document/FWxDesignViewManager.h"
#include "host/document/FWxSceneDoc.h"

namespace AMxGrUtil {

bool IsVisible(RDxOccurrencePath::Span path) {
    for (std::size_t size = 1; size <= path.size(); ++size) {
        if (!AMxViewLookup::FindShownVisibility(path.first(size)).value_or(path[size - 1]->IsVisible())) return false;
    }
    return true;
}

bool IsVisible(const SMxScenePath& path, RSeRef<FWxDesignView>& view) {
    const RDxOccurrencePath occurrences = AMxPathUtil::OccurrencesOf(path);
    view = ShownDesignView(occurrences.IsEmpty() ? nullptr : SVxDocUtil::DocumentOf(*occurrences.begin()));
    return IsVisible(occurrences);
}

}  // namespace AMxGrUtil
