#pragma once

#include "host/assets/FWxRenderingStyle.h"
#include "host/document/RDxMeshBody.h"
#include "host/document/RDxNode.h"
#include "host/store/RSeAllocator.h"

/// The feature that brings imported meshes into a part. Its bodies depend on it in the fragment.
class RDxMeshFeature : public RDxNode {
public:
    using RDxNode::RDxNode;

    const RSeVector<RSeRef<RDxMeshBody>>& GetBodies() const { return bodies_; }

    /// Empty when the feature looks like its part. It may be a library's style that the document does not hold.
    RSeRef<FWxRenderingStyle> GetRenderingStyle() const { return style_; }

    /// Whether the colours that came with the triangles are shown in place of any style.
    bool ShowsImportedColors() const { return showsImportedColors_; }

    // Authoring.
    void AddBody(RSeRef<RDxMeshBody> body) { bodies_.push_back(body); }
    void SetRenderingStyle(RSeRef<FWxRenderingStyle> style) { style_ = style; }
    void SetShowsImportedColors(bool shows) { showsImportedColors_ = shows; }

private:
    RSeVector<RSeRef<RDxMeshBody>> bodies_;
    RSeRef<FWxRenderingStyle> style_;
    bool showsImportedColors_ = false;
};
