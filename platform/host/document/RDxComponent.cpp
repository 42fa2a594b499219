/*
 * Sums volume and area over a component's solid bodies and keeps the result until the model edit
 * count moves. A part adds its own bodies. An assembly walks its occurrences, descending into
 * those that its features alter and taking the kept total of the others. The path built on the way
 * down tells the features which occurrence is meant.
 */
#include "host/document/RDxComponent.h"

#include "host/assembly/RDxAssembly.h"
#include "host/assembly/RDxWeldComponent.h"
#include "host/document/RDxBody.h"
#include "host/kernel/mix.h"
#include "host/store/RSeMetaType.h"
#include "host/store/RSeModelEdits.h"

namespace {

// Both bits are needed, as a quantity left out of the mask comes back as 0 and would be lost from
// the sum.
constexpr RDxMassPropertiesRequest kEverything{.mask = RDxMassProperties::kVolume | RDxMassProperties::kArea};

// An occurrence that passes has a component, which `AddOccurrence` relies on when it dereferences
// it.
bool HasMass(const RDxComponentInstance& occurrence) {
    return occurrence.GetComponent() && !occurrence.IsSuppressed() && !occurrence.IsExcluded() &&
           !occurrence.IsVirtualCompInstance() && !occurrence.IsSimulationInstance();
}

/// Sums up one component.
class Measurer {
public:
    explicit Measurer(RSeRef<RDxComponent> component) {
        if (const auto assembly = RSeNarrow<RDxAssembly>(component)) features_ = assembly->GetData();
        AddContent(component);
    }

    const RDxMassProperties& Sum() const { return sum_; }

private:
    void AddContent(RSeRef<RDxComponent> component) {
        if (const auto assembly = RSeNarrow<RDxAssembly>(component)) {
            for (const auto& occurrence : assembly->GetInstances()) AddOccurrence(occurrence);
        } else {
            for (const auto& node : BodiesOf(component)) AddBody(*EffectiveBody(node));
        }
    }

    void AddOccurrence(RSeRef<RDxComponentInstance> occurrence) {
        if (!HasMass(*occurrence)) return;
        path_.Push(occurrence);
        // A component's kept total is shared by all its occurrences and knows nothing of changes
        // made from this assembly, so an altered occurrence has to be summed body by body.
        if (features_->IsOccurrenceAffectedByOverride(RDxPassiveOccPath(path_), /*includeInner=*/true,
                                                      /*includeSubAssemblies=*/true, /*activeOnly=*/true)) {
            AddContent(occurrence->GetComponent());
        } else {
            const RDxMassProperties whole = occurrence->GetComponent()->GetMassProperties(kEverything);
            sum_.volume += whole.volume;
            sum_.area += whole.area;
        }
        // Undoes the push, so that the next sibling starts from the same parent path.
        path_.Pop();
    }

    RSeRef<RDxBody> EffectiveBody(RSeRef<RDxBody> node) const {
        // Without an assembly there are no features that could replace a body.
        if (!features_) return node;
        const auto replacement = features_->FindEffectiveBody(RDxPassiveOccPath(path_), node->GetId());
        return replacement ? replacement->GetNodeInComponentSpace() : node;
    }

    void AddBody(const RDxBody& node) {
        if (node.GetKind() != RDxBody::EKind::kSolid) return;
        for (BODY* body : node.GetBodies()) {
            sum_.volume += mix::body_volume(body);
            sum_.area += mix::body_area(body);
        }
    }

    RSeRef<AmRxAssembly> features_;  // Empty unless the measured component is an assembly.
    RDxOccurrencePath path_;
    RDxMassProperties sum_;
};

}  // namespace

RDxMassProperties RDxComponent::GetMassProperties(const RDxMassPropertiesRequest& request) {
    if (measuredAtEdit_ != RSe::ModelEditCount()) {
        // Marked as measured beforehand, so an assembly that contains itself counts as empty there.
        measuredAtEdit_ = RSe::ModelEditCount();
        // Clears the old sum, which a nested request for this component would otherwise read.
        measured_ = {};
        measured_ = Measurer(this).Sum();
    }
    // Both quantities are kept whatever the mask, so a later request for the other one needs no
    // new measuring. With volume 8 and area 24 kept, the mask 0x20 gives volume 0 and area 24.
    return {.volume = (request.mask & RDxMassProperties::kVolume) != 0 ? measured_.volume : 0.0,
            .area = (request.mask & RDxMassProperties::kArea) != 0 ? measured_.area : 0.0,
            .mask = request.mask};
}
