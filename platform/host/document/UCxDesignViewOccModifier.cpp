#include "host/document/UCxDesignViewOccModifier.h"

#include <algorithm>

bool UCxDesignViewOccModifier::GetOccurrencePath(const FWxSceneDoc* document, RDxOccurrencePath& path) const {
    const auto isSuppressed = [](const auto& occurrence) { return occurrence->IsSuppressed(); };
    if (document == nullptr || std::ranges::any_of(path_, isSuppressed)) return false;
    for (const auto& occurrence : path_) path.Push(occurrence);
    return true;
}
