#include "host/assembly/AmRxBodyOverrider.h"

#include <stdexcept>

std::uint32_t AmRxOccurrenceOverride::FindOriginalNodeId(std::uint32_t overrideNumber) const {
    const auto found = originalByNumber_.find(overrideNumber);
    return found != originalByNumber_.end() ? found->second : 0;
}

std::vector<std::uint32_t> AmRxBodyOverrider::GetLeafBodyNodeIds(bool solidsOnly, bool includeConsumed) const {
    std::vector<std::uint32_t> numbers;
    for (const auto& [number, originalId] : override_.originalByNumber_) {
        const RSeRef<RDxBody> node = FindReplacement(originalId)->GetNodeInComponentSpace();
        if (solidsOnly && node->GetKind() != RDxBody::EKind::kSolid) continue;
        if (includeConsumed || node->GetBody() != nullptr) numbers.push_back(number);
    }
    return numbers;
}

RSeRef<AmRxOverrideBody> AmRxBodyOverrider::GetOverrideBody(std::uint32_t number) const {
    return FindReplacement(override_.FindOriginalNodeId(number));
}

RSeRef<AmRxOverrideBody> AmRxBodyOverrider::FindReplacement(std::uint32_t originalId) const {
    const auto found = replacementByOriginal_.find(originalId);
    return found != replacementByOriginal_.end() ? found->second.body : RSeRef<AmRxOverrideBody>{};
}

const AmRxParticipant* AmRxBodyOverrider::FindParticipant(std::uint32_t originalId) const {
    const auto found = replacementByOriginal_.find(originalId);
    return found != replacementByOriginal_.end() ? &found->second.participant : nullptr;
}

void AmRxBodyOverrider::Replace(std::uint32_t originalId, RSeRef<AmRxOverrideBody> body,
                                const AmRxParticipant& participant) {
    if (!replacementByOriginal_.try_emplace(originalId, Replacement{body, participant}).second) {
        throw std::logic_error("The assembly has replaced this body already.");
    }
    override_.originalByNumber_.emplace(body->GetNumber(), originalId);
}
