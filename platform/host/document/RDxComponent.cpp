#include "host/document/RDxComponent.h"

#include <unordered_map>

#include "host/assembly/RDxAssembly.h"
#include "host/assembly/RDxWeldComponent.h"
#include "host/document/RDxBody.h"
#include "host/document/RDxMassProperties.h"
#include "host/kernel/mix.h"
#include "host/store/RSeMetaType.h"

namespace {

/// Measures each component once, however often it is placed.
class Measurer {
public:
    explicit Measurer(std::uint8_t mask) : mask_(mask) {}

    RDxMassProperties Measure(RSeRef<RDxComponent> component) {
        // The entry exists before the sum does, so an assembly that contains itself counts as empty there.
        const auto [entry, isNew] = measured_.try_emplace(component);
        RDxMassProperties& properties = entry->second;
        if (isNew) {
            const auto assembly = RSeNarrow<RDxAssembly>(component);
            properties = assembly ? SumOccurrences(*assembly) : SumBodies(component);
        }
        return properties;
    }

private:
    RDxMassProperties SumBodies(RSeRef<RDxComponent> component) const {
        RDxMassProperties sum{.mask = mask_};
        for (const auto& node : BodiesOf(component)) {
            if (node->GetKind() != RDxBody::EKind::kSolid) continue;
            for (BODY* body : node->GetBodies()) {
                if ((mask_ & RDxMassProperties::kVolume) != 0) sum.volume += mix::body_volume(body);
                if ((mask_ & RDxMassProperties::kArea) != 0) sum.area += mix::body_area(body);
            }
        }
        return sum;
    }

    RDxMassProperties SumOccurrences(const RDxAssembly& assembly) {
        RDxMassProperties sum{.mask = mask_};
        for (const auto& occurrence : assembly.GetInstances()) {
            if (occurrence->IsSuppressed() || occurrence->IsExcluded() || !occurrence->GetComponent()) continue;
            const RDxMassProperties placed = Measure(occurrence->GetComponent());
            sum.volume += placed.volume;
            sum.area += placed.area;
        }
        return sum;
    }

    std::uint8_t mask_;
    std::unordered_map<RSeRef<RDxComponent>, RDxMassProperties> measured_;
};

}  // namespace

RDxMassProperties RDxComponent::GetMassProperties(const RDxMassPropertiesRequest& request) {
    return Measurer(request.mask).Measure(this);
}
