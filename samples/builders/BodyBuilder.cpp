/*
 * Creates a body together with the scene node that shows it, and changes both through chained
 * calls. The builder holds just the scene node and reaches the body through it, so returned copies
 * work on the same pair.
 */
#include "builders/BodyBuilder.h"

#include <utility>

namespace samples {

BodyBuilder::BodyBuilder(FWxSceneDoc& document, std::wstring name, RDxBody::EKind kind)
    : sceneNode_(document.NewSceneNode<PMxBodyNode>(document.GetComponentNode(),
                                                    document.NewNode<RDxBody>(std::move(name), kind))) {}

BodyBuilder BodyBuilder::Add(std::unique_ptr<BODY> shape) const {
    Node()->AddBody(std::move(shape));
    return *this;
}

BodyBuilder BodyBuilder::Colour(RSeRef<FWxRenderingStyle> style) const {
    sceneNode_->SetColor(style);
    return *this;
}

BodyBuilder BodyBuilder::FaceColour(std::size_t face, RSeRef<FWxRenderingStyle> style) const {
    // Shape() dereferences the body's first shape, so a shape has to be added before its faces are
    // coloured.
    Shape().Face(face).SetAppearance(style);
    return *this;
}

BodyBuilder BodyBuilder::Hide() const {
    // Visibility is set on the body, while colour and grouping are set on the scene node.
    Node()->SetVisible(false);
    return *this;
}

BodyBuilder BodyBuilder::Group() const {
    sceneNode_->SetGroup(true);
    return *this;
}

}  // namespace samples
