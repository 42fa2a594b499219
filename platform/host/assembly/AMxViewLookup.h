#pragma once

#include <optional>

#include "host/assembly/RDxOccurrencePath.h"
#include "host/document/FWxDesignView.h"

class FWxRenderingStyle;

/// Finds what design views say about an occurrence, or about one node of its component. A view's own modifiers win over
/// those of the views it refers to.
namespace AMxViewLookup {

using Path = RDxOccurrencePath::Span;

/// Asks one view, which may be empty, with a path that starts at the view's document.
std::optional<bool> FindVisibility(RSeRef<FWxDesignView> view, Path path, RSeRef<RDxNode> node = {});

/// Ask the view that each assembly on the path is shown in; the outermost that has a say wins.
std::optional<bool> FindShownVisibility(Path path);
RSeRef<FWxRenderingStyle> FindShownColor(Path path, RSeRef<RDxNode> node = {});

/// The colour that the occurrence is drawn in: its own, or that of the outermost coloured occurrence around it.
RSeRef<FWxRenderingStyle> FindInheritedColor(Path path);

}  // namespace AMxViewLookup
