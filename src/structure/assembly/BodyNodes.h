#pragma once

#include "host/assembly/AmRxBodyOverrider.h"
#include "host/document/RDxFragment.h"
#include "host/scene/PMxBodyNode.h"
#include "host/scene/SMxSceneTagMap.h"

/// The node that draws a body of the model; null when there is none.
inline PMxBodyNode* BodyNodeOfSceneNode(RSeRef<RDxNode> body) {
    return SMxDataUtil::SceneNodeOf<PMxBodyNode>(body).GetTarget();
}

/// The node that draws an override body, in its assembly's space; null when there is none.
inline PMxBodyNode* BodyNodeOfOverrideBody(const AmRxOverrideBody& body) {
    const RSeRef<IFxComponent> assembly = body.GetComponent();
    return BodyNodeOfSceneNode(assembly->GetFragment()->GetNode(body.GetNumber(), /*includeExcluded=*/true));
}
