/*
 * Adds bodies to a part through one private method, AddBody, which keeps a handle to each of them
 * in bodies_ for lookup by index.
 */
#include "builders/PartBuilder.h"

#include <utility>

#include "host/document/RDxFeature.h"

namespace samples {

PartBuilder& PartBuilder::AddBox(const OxGeVector3d& size, const OxGePoint3d& corner) {
    // The number counts surfaces too: a box added after one surface is "Solid2".
    AddSolid(L"Solid" + std::to_wstring(bodies_.size() + 1), Box(size, corner));
    return *this;
}

PartBuilder& PartBuilder::Colour(RSeRef<FWxRenderingStyle> style) {
    Document().SetRenderingStyle(style);
    return *this;
}

BodyBuilder PartBuilder::AddSolid(std::wstring name, std::unique_ptr<BODY> shape) {
    return AddBody(std::move(name), RDxBody::EKind::kSolid, std::move(shape));
}

BodyBuilder PartBuilder::AddSurface(std::wstring name, std::unique_ptr<BODY> shape) {
    return AddBody(std::move(name), RDxBody::EKind::kSurface, std::move(shape));
}

BodyBuilder PartBuilder::AddSurfaceFeature(std::wstring featureName, std::wstring name, std::unique_ptr<BODY> shape) {
    const BodyBuilder surface = AddSurface(std::move(name), std::move(shape));
    Document().NewNode<RDxFeature>(std::move(featureName), surface.Node());
    return surface;
}

// Returns a copy of the handle, so the caller's one stays valid when bodies_ grows and moves its
// elements.
BodyBuilder PartBuilder::AddBody(std::wstring name, RDxBody::EKind kind, std::unique_ptr<BODY> shape) {
    return bodies_.emplace_back(Document(), std::move(name), kind).Add(std::move(shape));
}

}  // namespace samples
