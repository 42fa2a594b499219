#include "host/annotation/UCx3daFrameworkUtility.h"

#include "host/document/FWxSceneDoc.h"
#include "host/store/RSeMetaType.h"

RSeRef<UCx3daViewNode> UCx3daFrameworkUtility::Get3daViewNode(const FWxSceneDoc* document) {
    if (document == nullptr || !document->GetComponentNode()) return {};
    for (const auto& child : document->GetComponentNode()->GetChildren()) {
        if (const auto view = RSeNarrow<UCx3daViewNode>(child)) return view;
    }
    return {};
}
