#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "host/document/FWxSceneDoc.h"
#include "host/scene/PMxBodyNode.h"

namespace samples {

/// A handle to one body of a document, with the scene node that shows it.
class BodyBuilder {
public:
    /// Adds a body that has no shape yet.
    BodyBuilder(FWxSceneDoc& document, std::wstring name, RDxBody::EKind kind);

    BodyBuilder Add(std::unique_ptr<BODY> shape) const;
    BodyBuilder Colour(RSeRef<FWxRenderingStyle> style) const;
    BodyBuilder FaceColour(std::size_t face, RSeRef<FWxRenderingStyle> style) const;
    BodyBuilder Hide() const;

    /// Makes the shapes of a surface count as one.
    BodyBuilder Group() const;

    RSeRef<RDxBody> Node() const { return sceneNode_->GetBodyNode(); }
    RSeRef<PMxBodyNode> SceneNode() const { return sceneNode_; }

    /// The first shape.
    BODY& Shape() const { return *Node()->GetBody(); }

private:
    RSeRef<PMxBodyNode> sceneNode_;
};

}  // namespace samples
