#pragma once

#include <utility>

#include "host/annotation/DUx3DAnnotation.h"
#include "host/scene/SMxDisplayList.h"
#include "host/scene/SMxSceneNode.h"
#include "host/store/RSeMetaType.h"

/// Shows one annotation. The host redraws a changed annotation only when asked to.
class UCx3DAnnotationNode : public SMxSceneNode {
public:
    using SMxSceneNode::SMxSceneNode;

    /// Empty for a node that has lost its annotation.
    RSeRef<DUx3DAnnotation> Get3DAnnotation() const { return RSeNarrow<DUx3DAnnotation>(GetModelNode()); }

    bool IsUpToDate() const { return !redrawn_; }

    /// Replaces the display list by that of the annotation as it is now.
    void Update() {
        if (!redrawn_) return;
        // The lists of a composite's members move into its new list only now.
        redrawn_->AdoptItems();
        SetDisplayList(std::exchange(redrawn_, {}));
    }

    // Authoring.
    void Invalidate(RSeRef<SMxDisplayList> redrawn) { redrawn_ = redrawn; }
    /// The list that `Update` shows; empty for a node that is up to date.
    RSeRef<SMxDisplayList> GetRedrawn() const { return redrawn_; }

private:
    RSeRef<SMxDisplayList> redrawn_;
};

/// Annotations that move as one. Its children are its members, and its display list holds theirs.
class UCx3daCompositeNode : public UCx3DAnnotationNode {
public:
    using UCx3DAnnotationNode::UCx3DAnnotationNode;
};

/// A text. Its children are the annotations that stand within the text.
class UCx3daTextNode : public UCx3DAnnotationNode {
public:
    using UCx3DAnnotationNode::UCx3DAnnotationNode;
};

class UCx3daGDTNode : public UCx3DAnnotationNode {
public:
    using UCx3DAnnotationNode::UCx3DAnnotationNode;
};

class UCx3daLinDimNode : public UCx3DAnnotationNode {
public:
    using UCx3DAnnotationNode::UCx3DAnnotationNode;
};

class UCx3daAngDimNode : public UCx3DAnnotationNode {
public:
    using UCx3DAnnotationNode::UCx3DAnnotationNode;
};

class UCx3daRadDimNode : public UCx3DAnnotationNode {
public:
    using UCx3DAnnotationNode::UCx3DAnnotationNode;
};

class UCx3daDiaDimNode : public UCx3DAnnotationNode {
public:
    using UCx3DAnnotationNode::UCx3DAnnotationNode;
};

class UCx3daHoleNoteNode : public UCx3DAnnotationNode {
public:
    using UCx3DAnnotationNode::UCx3DAnnotationNode;
};

class UCx3daThreadNoteNode : public UCx3DAnnotationNode {
public:
    using UCx3DAnnotationNode::UCx3DAnnotationNode;
};

class UCx3daLeaderTextNode : public UCx3DAnnotationNode {
public:
    using UCx3DAnnotationNode::UCx3DAnnotationNode;
};
