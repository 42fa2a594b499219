// Exporting and reading one sketch. Ten times the work may cost 14 times the time.

#include <cstdint>
#include <optional>

#include <benchmark/benchmark.h>

#include "Run.h"
#include "builders/Host.h"
#include "builders/Placements.h"
#include "builders/SketchBuilder.h"
#include "kvx/api/ICurve.h"
#include "kvx/api/IPart.h"
#include "kvx/api/ISketch.h"

namespace {

/// Lines, arcs, ellipses and splines in turn, on a tilted plane and in two colours.
void DrawCurves(FWxSceneDoc& document, std::int64_t count) {
    constexpr GRxColor kBlue{0, 0, 1, 1};
    constexpr GRxColor kRed{1, 0, 0, 1};
    constexpr std::int64_t kKinds = 4;
    samples::SketchBuilder sketch(document, L"Pattern", samples::Rotation(30, OxGeVector3d::kXAxis));
    sketch.Colour(kBlue);
    for (std::int64_t column = 0; column < count / kKinds; ++column) {
        const auto x = static_cast<double>(column);
        sketch.Line({x, 0}, {x, 1})
            .Arc({.center = {x, 2}, .radius = 0.5}, kRed)
            .Ellipse({{x, 3}, {1, 0}, 0.5, 0.25})
            .Spline(samples::Spline2d(2, {{x, 4}, {x + 1, 5}, {x, 6}}));
    }
}

void SketchCurves(benchmark::State& state) {
    samples::Host host;
    samples::PartBuilder& part = host.NewPart(LR"(C:\bench\Pattern.vkp)");
    DrawCurves(part, state.range(0));

    std::int64_t curves = 0;
    std::optional<bench::Run> run;
    for ([[maybe_unused]] auto iteration : state) {
        // Freeing the run before is no part of the export.
        state.PauseTiming();
        run.emplace(part, VelkorProducerOptions(), KVX::FilterOptions{.sketches = true});
        state.ResumeTiming();

        for (const KVX::UTF8String& id : run->Load<KVX::ISketch>(run->Root<KVX::IPart>().Child(0).Id()).Curves()) {
            KVX::Interval interval;
            run->Load<KVX::ICurve>(id).CurveData()->Interval(interval);
            benchmark::DoNotOptimize(interval);
            ++curves;
        }
    }
    state.SetItemsProcessed(curves);
}

BENCHMARK(SketchCurves)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

}  // namespace
