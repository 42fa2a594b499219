#include "host/annotation/NMxMatchingManager.h"

#include <algorithm>

#include "host/kernel/entity_iterator.h"

namespace {

template <typename T>
void AppendNamed(const MIxBODY& body, const NMxName& name, std::vector<MIxENTITY>& found) {
    for (T& entity : BRK::entity_iterator<T>(body.GetBody())) {
        if (std::ranges::count(entity.PersistentNames(), name) != 0) found.emplace_back(&entity);
    }
}

}  // namespace

std::vector<MIxENTITY> NMxMatchingManager::MatchName(const NMxName& name) const {
    std::vector<MIxENTITY> found;
    AppendNamed<FACE>(body_, name, found);
    AppendNamed<EDGE>(body_, name, found);
    AppendNamed<VERTEX>(body_, name, found);
    return found;
}

bool NMxMatchingManager::MatchFaceName(const NMxName& name, NMxFaceMatch& match) const {
    match.faces_.clear();
    AppendNamed<FACE>(body_, name, match.faces_);
    return !match.faces_.empty();
}
