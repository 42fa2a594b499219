// Reading all callouts of one part, with their elements, curves and text meshes. A third of the annotations are datum
// identifiers, and a design view changes them all. Ten times the work may cost 14 times the time.

#include <cstddef>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "Run.h"
#include "builders/AnnotationBuilder.h"
#include "builders/Appearances.h"
#include "builders/DesignViewBuilder.h"
#include "builders/Host.h"
#include "builders/SemanticAnnotations.h"
#include "kvx/api/IAnnotationCallout.h"
#include "kvx/api/IPart.h"

namespace {

/// Each annotation has a face of its own, and ten share a plane.
void Annotate(samples::PartBuilder& part, std::size_t count) {
    // A unit box has six faces, so one box serves six annotations.
    constexpr std::size_t kFacesPerBox = 6;
    constexpr std::size_t kPerPlane = 10;
    const samples::DesignViewBuilder view(part, L"Inspection");
    const auto red = samples::Colour(part, L"Red", {1, 0, 0, 1});
    // Declared outside the loop so that a plane lasts for ten passes. Pass 0 always makes one, so
    // `DrawIn` never gets an unset plane.
    RSeRef<RDxPlane> plane;
    for (std::size_t i = 0; i < count; ++i) {
        const OxGePoint3d at(static_cast<double>(i), 0, 0);
        // The box must be added before its faces are asked for below. Annotation 13 takes face 1
        // of body 2, the box added at i = 12.
        if (i % kFacesPerBox == 0) part.AddBox({1, 1, 1}, at);
        if (i % kPerPlane == 0) plane = part.Document().NewNode<RDxPlane>(OxGePlane(at, OxGeVector3d::kZAxis));

        // The passes 0, 3, 6 and so on add datums: 334 of 1,000 annotations.
        const auto annotation = i % 3 == 0 ? samples::AddDatum(part, std::to_wstring(i)) : samples::AddAnnotation(part);
        annotation.On(FaceOf(part.Body(i / kFacesPerBox), i % kFacesPerBox))
            .DrawIn(plane)
            .Dimension({0, 0, 0}, {4, 0, 0}, {0, 1, 0}, std::to_wstring(i));
        view.Colour(annotation.Annotation(), red);
    }
}

void ReadCallout(bench::Run& run, KVX::IAnnotationCallout& callout) {
    KVX::UTF8String planeId;
    benchmark::DoNotOptimize(callout.AnnotationPlaneId(planeId));
    for (std::size_t i = 0; i < callout.ElementCount(); ++i) {
        const auto& element = run.Load<KVX::IAnnotationCalloutElement>(callout.ElementAt(i).Id());
        for (std::size_t child = 0; child < element.ChildCount(); ++child) {
            // Loading the child is the work to be timed; taking its address keeps the result in
            // use.
            benchmark::DoNotOptimize(&run.Load(element.ChildAt(child).Id()));
        }
    }
}

void Annotations(benchmark::State& state) {
    samples::Host host;
    samples::PartBuilder& document = host.NewPart(LR"(C:\bench\Gauge.vkp)");
    Annotate(document, static_cast<std::size_t>(state.range(0)));

    std::int64_t callouts = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The run is made inside the timed loop, so starting the producer and freeing it count
        // towards each iteration.
        bench::Run run(document, {}, {.pmiAndViews = true});
        auto& part = run.Root<KVX::IPart>();
        for (std::size_t i = 0; i < part.ChildCount(); ++i) {
            // The pointer cast gives null for a child of another kind. Such a child has been
            // loaded all the same, so its cost is in the time.
            auto* callout = dynamic_cast<KVX::IAnnotationCallout*>(&run.Load(part.Child(i).Id()));
            if (callout == nullptr) continue;
            ReadCallout(run, *callout);
            ++callouts;
        }
    }
    // The count runs on over all iterations, because the library divides it by the total time.
    state.SetItemsProcessed(callouts);
}

BENCHMARK(Annotations)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
