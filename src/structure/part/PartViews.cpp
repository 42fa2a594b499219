// A part's design views, which it has only when the consumer asked for PMI.

#include <memory>
#include <vector>

#include "structure/part/VelkorPart.h"
#include "structure/views/VelkorDesignViewSet.h"
#include "structure/views/VelkorView.h"

void VelkorPart::LoadViews() {
    designViews_ = std::make_shared<VelkorDesignViewSet>(document_, Id());
    std::vector<VelkorView*> views;
    designViews_->CreateViews(views);
    for (const VelkorView* view : views) {
        viewIds_.AddWithUniquenessCheck(view->Id());
        cameraIds_.Append(view->Cameras());
    }
}

void VelkorPart::ReportToViews(RSeRef<SMxSceneNode> node, const KVX::UTF8String& childId) const {
    if (designViews_) designViews_->ApplyNodeOverrides(node, {childId});
}
