#include "host/assembly/AMxViewLookup.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "host/assembly/AMxDVComponentPatternModifier.h"
#include "host/assembly/AMxDVOccReferencedDVModifier.h"
#include "host/assets/FWxRenderingStyle.h"
#include "host/document/FWxDesignViewManager.h"
#include "host/document/FWxSceneDoc.h"

namespace AMxViewLookup {
namespace {

using ViewStack = std::vector<RSeRef<FWxDesignView>>;

/// The view that `view` chooses for the occurrence at the end of `path`, or for its own document when that is empty.
RSeRef<FWxDesignView> ReferencedView(RSeRef<FWxDesignView> view, Path path) {
    const auto reference = view->FindModifier<AMxDVOccReferencedDVModifier>(path);
    if (!reference) return {};
    const FWxSceneDoc* document = SVxDocUtil::DocumentOf(path.empty() ? RSeRefBase(view) : path.back()->GetComponent());
    if (document == nullptr || !document->GetDesignViewManager()) return {};
    return document->GetDesignViewManager()->GetViewRep(reference->GetRefdDesignViewStr());
}

/// The first answer that `ask(view, path)` gives for the view or for one that it refers to along the path.
template <typename Ask>
auto Follow(RSeRef<FWxDesignView> view, Path path, const Ask& ask, ViewStack& entered) -> decltype(ask(*view, path)) {
    if (!view || !view->HasModifiers() || std::ranges::count(entered, view) > 0) return {};
    auto answer = ask(*view, path);
    entered.push_back(view);
    for (std::size_t depth = path.size() + 1; !answer && depth-- > 0;) {
        answer = Follow(ReferencedView(view, path.first(depth)), path.subspan(depth), ask, entered);
    }
    entered.pop_back();
    return answer;
}

template <typename Ask>
auto FollowShown(Path path, const Ask& ask) {
    ViewStack entered;
    decltype(Follow({}, path, ask, entered)) answer{};
    for (; !answer && !path.empty(); path = path.subspan(1)) {
        answer = Follow(ShownDesignView(SVxDocUtil::DocumentOf(path.front())), path, ask, entered);
    }
    return answer;
}

auto AskVisibility(RSeRef<RDxNode> node) {
    return [node](const FWxDesignView& view, Path path) -> std::optional<bool> {
        const auto own = view.FindVisibility(path, node);
        if (own || node || path.empty() || path.back()->GetPattern() == nullptr) return own;
        const auto ofPattern =
            view.FindModifier<AMxDVComponentPatternModifier>(path.first(path.size() - 1), path.back()->GetPattern());
        return ofPattern ? std::optional(ofPattern->IsVisible()) : std::nullopt;
    };
}

}  // namespace

std::optional<bool> FindVisibility(RSeRef<FWxDesignView> view, Path path, RSeRef<RDxNode> node) {
    ViewStack entered;
    return Follow(view, path, AskVisibility(node), entered);
}

std::optional<bool> FindShownVisibility(Path path) { return FollowShown(path, AskVisibility({})); }

RSeRef<FWxRenderingStyle> FindShownColor(Path path, RSeRef<RDxNode> node) {
    return FollowShown(path, [node](const FWxDesignView& view, Path rest) { return view.FindColor(rest, node); });
}

RSeRef<FWxRenderingStyle> FindInheritedColor(Path path) {
    RSeRef<FWxRenderingStyle> color;
    for (std::size_t size = 1; !color && size <= path.size(); ++size) color = FindShownColor(path.first(size));
    return color;
}

}  // namespace AMxViewLookup
