/*
 * Creates the model root first, because the scene node is built from it.
 */
#include "host/document/PMxPartDoc.h"

#include "host/scene/PMxPartNode.h"

PMxPartDoc::PMxPartDoc(std::wstring name) : FWxSceneDoc(std::move(name)), part_(NewNode<RDxPart>(GetFileName())) {
    SetComponent(part_, NewSceneNode<PMxPartNode>({}, part_));
}
