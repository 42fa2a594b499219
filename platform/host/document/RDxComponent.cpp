#include "host/document/RDxComponent.h"

#include <unordered_map>

#include "host/assembly/RDxComponentInstance.h"
#include "host/document/RDxBody.h"
#include "host/document/RDxFragment.h"
#include "host/document/RDxMassProperties.h"
#include "host/document/RDxPart.h"
#include "host/kernel/mix.h"

namespace {

/// Measures each component once, however often it is placed.
class Measurer {
public:
    explicit Measurer(std::uint8_t mask) : mask_(mask) {}

    RDxMassProperties Measure(const RDxComponent& component) {
        // The entry exists before the sum does, so an assembly that contains itself counts as empty there.
        const auto [entry, isNew] = measured_.try_emplace(&component);
        RDxMassProperties& properties = entry->second;
        if (isNew) {
            const bool isPart = dynamic_cast<const RDxPart*>(&component) != nullptr;
            properties = isPart ? SumBodies(*component.GetFragment()) : SumOccurrences(*component.GetFragment());
        }
        return properties;
    }

private:
    RDxMassProperties SumBodies(const RDxFragment& fragment) const {
        RDxMassProperties sum{.mask = mask_};
        for (const auto& node : fragment.GetNodes<RDxBody>()) {
            if (node->GetKind() != RDxBody::EKind::kSolid || node->IsExcluded()) continue;
            for (BODY* body : node->GetBodies()) {
                if ((mask_ & RDxMassProperties::kVolume) != 0) sum.volume += mix::body_volume(body);
                if ((mask_ & RDxMassProperties::kArea) != 0) sum.area += mix::body_area(body);
            }
        }
        return sum;
    }

    RDxMassProperties SumOccurrences(const RDxFragment& fragment) {
        RDxMassProperties sum{.mask = mask_};
        for (const auto& occurrence : fragment.GetNodes<RDxComponentInstance>()) {
            if (occurrence->IsSuppressed() || occurrence->IsExcluded() || !occurrence->GetComponent()) continue;
            const RDxMassProperties placed = Measure(*occurrence->GetComponent());
            sum.volume += placed.volume;
            sum.area += placed.area;
        }
        return sum;
    }

    std::uint8_t mask_;
    std::unordered_map<const RDxComponent*, RDxMassProperties> measured_;
};

}  // namespace

RDxMassProperties RDxComponent::GetMassProperties(const RDxMassPropertiesRequest& request) const {
    return Measurer(request.mask).Measure(*this);
}
