#pragma once

#include <string>
#include <utility>

#include "host/assembly/RDxComponentPattern.h"
#include "host/document/FWxDesignView.h"
#include "host/document/FWxSceneDoc.h"

namespace samples {

/// What a design view changes: a node of the view's own document, an occurrence below it, or a node of one.
struct ViewTarget {
    template <typename Node>
    ViewTarget(RSeRef<Node> ownNode) : node(ownNode) {}
    ViewTarget(RDxOccurrencePath occurrence, RSeRef<RDxNode> itsNode = {})
        : path(std::move(occurrence)), node(itsNode) {}

    RDxOccurrencePath path;
    RSeRef<RDxNode> node;
};

/// A handle to one design view of a document.
class DesignViewBuilder {
public:
    /// Takes the document's view of this name, or adds one.
    DesignViewBuilder(FWxSceneDoc& document, const std::wstring& name);

    /// Adds a user's view of this name, also where the document has a view of that name already.
    static DesignViewBuilder AddAnother(FWxSceneDoc& document, const std::wstring& name);

    DesignViewBuilder Hide(const ViewTarget& target) const { return SetVisible(target, false); }
    DesignViewBuilder Show(const ViewTarget& target) const { return SetVisible(target, true); }
    DesignViewBuilder Colour(const ViewTarget& target, RSeRef<FWxRenderingStyle> style) const;
    DesignViewBuilder Activate() const;

    /// Shows the occurrence in the view of this name of its own document.
    DesignViewBuilder Refer(const RDxOccurrencePath& occurrence, const std::wstring& viewName) const;

    /// `assembly` leads to the assembly that holds the pattern.
    DesignViewBuilder HidePattern(const RDxOccurrencePath& assembly, RSeRef<RDxComponentPattern> pattern) const;

    /// Adds a modifier of any class.
    template <typename Modifier, typename... Arguments>
    DesignViewBuilder Add(Arguments&&... arguments) const {
        view_->AddModifier(view_->Database()->New<Modifier>(std::forward<Arguments>(arguments)...));
        return *this;
    }

    RSeRef<FWxDesignView> View() const { return view_; }

private:
    explicit DesignViewBuilder(RSeRef<FWxDesignView> view) : view_(view) {}

    DesignViewBuilder SetVisible(const ViewTarget& target, bool visible) const;

    RSeRef<FWxDesignView> view_;
};

}  // namespace samples
