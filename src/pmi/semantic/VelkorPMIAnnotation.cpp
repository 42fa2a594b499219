/*
 * Converts an annotation into registry objects on demand and remembers the outcome in `state_`.
 * `EnsureSemanticPMI` normally lets `CreateSemanticPMI` reach other annotations by recursion; past
 * a nesting limit it first converts the prerequisites with an explicit stack, which leaves the
 * recursion little to do. The remaining methods help derived classes to file objects, or adopt
 * shared aspects, under this annotation's own id.
 */
#include "pmi/semantic/VelkorPMIAnnotation.h"

#include <array>
#include <cstddef>
#include <ranges>
#include <utility>

#include "pmi/context/VelkorPMIContext.h"

namespace pmi = PMI3DAExtensionData;

namespace {

thread_local std::size_t gNestedConversions = 0;

/// Counts a conversion for as long as it is on the stack.
class ScopedConversion {
public:
    // The count includes this conversion, so the outermost has depth 1 and the 65th nested one is
    // the first that is deep.
    ScopedConversion() : depth_(++gNestedConversions) {}
    ~ScopedConversion() { --gNestedConversions; }
    ScopedConversion(const ScopedConversion&) = delete;
    ScopedConversion& operator=(const ScopedConversion&) = delete;

    /// Deeper than a drawing goes, and far from the end of any stack.
    bool IsDeep() const { return depth_ > kDeepNesting; }

private:
    static constexpr std::size_t kDeepNesting = 64;

    std::size_t depth_;
};

}  // namespace

SemanticPMIState VelkorPMIAnnotation::EnsureSemanticPMI() {
    if (state_ != SemanticPMIState::kNotConverted) return state_;
    // Set before any other annotation is reached, so that a ring leading back here gets
    // `kConverting` as its answer instead of a second start.
    state_ = SemanticPMIState::kConverting;

    // Converting ahead of demand gives the same objects in another order. Their ids follow that order and consumers
    // keep them, so it is done only where the stack is at stake.
    const ScopedConversion conversion;
    if (conversion.IsDeep()) ConvertPrerequisites();
    FinishConversion();
    return state_;
}

// Walks the prerequisites depth first, each annotation finishing after its own. If this one needs
// B and C, and B needs D, the finishing order is D, B, C.
void VelkorPMIAnnotation::ConvertPrerequisites() const {
    struct Step {
        VelkorPMIAnnotation* annotation;
        bool finishes;
    };
    std::vector<Step> steps;
    const auto schedule = [&](const std::vector<RSeRef<DUx3DAnnotation>>& prerequisites) {
        // Pushed in reverse, because the last step pushed is the first taken: B and C go on as C,
        // B.
        for (const auto& each : std::views::reverse(prerequisites)) {
            auto* object = dynamic_cast<VelkorPMIAnnotation*>(Context().AnnotationObjectOf(each));
            if (object != nullptr) steps.push_back({.annotation = object, .finishes = false});
        }
    };

    schedule(Prerequisites());
    while (!steps.empty()) {
        // A copy, since `pop_back` destroys the element.
        const auto [annotation, finishes] = steps.back();
        steps.pop_back();
        if (finishes) {
            annotation->FinishConversion();
        } else if (annotation->state_ == SemanticPMIState::kNotConverted) {
            // Marking it here keeps a ring from scheduling it without end. An annotation scheduled
            // twice is skipped the second time unless its first conversion failed.
            annotation->state_ = SemanticPMIState::kConverting;
            steps.push_back({.annotation = annotation, .finishes = true});
            schedule(annotation->Prerequisites());
        }
    }
}

void VelkorPMIAnnotation::FinishConversion() {
    state_ = CreateSemanticPMI() ? SemanticPMIState::kConverted : SemanticPMIState::kNotConverted;
}

VelkorPMISemanticRegistry& VelkorPMIAnnotation::Registry() const { return Context().Registry(); }

KVX::UTF8String VelkorPMIAnnotation::AddObject(std::unique_ptr<pmi::PMIBase> object) const {
    // Copied before the move: the registry takes the object over, and drops it if the id is
    // already filed.
    KVX::UTF8String id = object->Id();
    Registry().AddObject(Id(), std::move(object));
    return id;
}

void VelkorPMIAnnotation::AdoptIfUnowned(const KVX::UTF8String& aspectId) const { Registry().Adopt(Id(), aspectId); }

KVX::UTF8String VelkorPMIAnnotation::AdoptDefaultShapeAspect() const {
    KVX::UTF8String id = Context().DefaultShapeAspect().Id();
    AdoptIfUnowned(id);
    return id;
}

KVX::UTF8String VelkorPMIAnnotation::MakeCentreOfSymmetry(std::span<const KVX::UTF8String> aspectIds,
                                                          bool asDatum) const {
    // The aspect of the combined paths is shared, so it is adopted; only the centre itself is new
    // with each call.
    const KVX::UTF8String relatedId = Registry().GetShapeAspect(Registry().PathsOf(aspectIds), asDatum).Id();
    AdoptIfUnowned(relatedId);

    auto centre = Registry().Make<pmi::CentreOfSymmetry>(SemanticKind::kShapeAspect);
    centre->SetRelatedId(relatedId);
    return AddObject(std::move(centre));
}

KVX::UTF8String VelkorPMIAnnotation::CentreOfSymmetryForLocation(const pmi::DimensionalLocation& location) const {
    return MakeCentreOfSymmetry(std::array{location.RelatingTargetId(), location.RelatedTargetId()}, /*asDatum=*/false);
}

std::span<const KVX::UTF8String> VelkorPMIAnnotation::Targets() const {
    return Context().SemanticTargets(Annotation());
}
