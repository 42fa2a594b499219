/*
 * Times the reading of instances in assemblies, once with many occurrences of shared parts and
 * once with parts that all differ. Both benchmarks build their documents before the timed loop and
 * begin a fresh run on the top assembly in each iteration. Reading an assembly yields the ids of
 * its components, which the two-level walk uses to load the sub-assemblies in turn. The parts
 * themselves are named but not loaded by the reading code.
 */
#include <cstddef>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/xchar.h>

#include "Run.h"
#include "builders/Appearances.h"
#include "builders/Host.h"
#include "kvx/api/IAssembly.h"
#include "kvx/api/IInstance.h"

namespace {

// With 10,000 occurrences each part is placed ten times, with 100,000 a hundred times.
constexpr std::int64_t kSharedParts = 1'000;
constexpr std::int64_t kOccurrencesPerSubAssembly = 100;
constexpr std::size_t kBlobSize = 1'024;

/// A box in a colour that no other part has.
samples::PartBuilder& ColouredPart(samples::Host& host, std::int64_t number) {
    // The number goes into the path and into the name of the colour, which keeps both distinct;
    // the colour values are the same for each part.
    auto& part = host.NewPart(fmt::format(LR"(C:\bench\parts\Part{}.vkp)", number)).AddBox({1, 1, 1});
    return part.Colour(samples::Colour(part, fmt::format(L"Colour {}", number), {0.2F, 0.4F, 0.6F, 1}));
}

/// Reads the instances of the assembly, and answers the components that they name.
std::vector<KVX::InstanceChildId> ReadInstances(bench::Run& run, const KVX::IAssembly& assembly) {
    std::vector<KVX::InstanceChildId> components;
    components.reserve(assembly.ChildCount());
    for (std::size_t i = 0; i < assembly.ChildCount(); ++i) {
        const auto& instance = run.Load<KVX::IInstance>(assembly.Child(i).Id());
        benchmark::DoNotOptimize(instance.Id());
        benchmark::DoNotOptimize(instance.Label());
        // Copying the matrix reads its values, not just the pointer to them.
        benchmark::DoNotOptimize(KVX::Matrix3d(*instance.Transform()));
        benchmark::DoNotOptimize(instance.Styles());
        components.push_back(instance.ChildId());
    }
    return components;
}

double HeldBytes(FWxSceneDoc& document) {
    const std::size_t before = bench::HeapBytesInUse();
    const bench::Run run(document);
    // The difference is taken while `run` is still alive, so it covers what a begun producer holds
    // before anything is loaded from it.
    return static_cast<double>(bench::HeapBytesInUse() - before);
}

void AssemblyWalk(benchmark::State& state) {
    samples::Host host;
    std::vector<samples::PartBuilder*> parts;
    for (std::int64_t i = 0; i < kSharedParts; ++i) parts.push_back(&ColouredPart(host, i));
    auto& plant = host.NewAssembly(LR"(C:\bench\Plant.vka)");
    // Each unit is filled with 100 occurrences, so the argument has to be a multiple of 100 for
    // the count, and the bytes per occurrence, to be exact.
    for (std::int64_t first = 0; first < state.range(0); first += kOccurrencesPerSubAssembly) {
        auto& unit = host.NewAssembly(fmt::format(LR"(C:\bench\units\Unit{}.vka)", first));
        for (std::int64_t i = first; i < first + kOccurrencesPerSubAssembly; ++i) {
            // The parts are used in rotation: occurrence 1,234 lies in the unit that starts at
            // 1,200 and places part 234 at x = 1,234.
            unit.Place(*parts[i % kSharedParts], samples::Translation(static_cast<double>(i), 0, 0));
        }
        plant.Place(unit);
    }

    for ([[maybe_unused]] auto iteration : state) {
        bench::Run run(plant);
        for (const auto& unit : ReadInstances(run, run.Root<KVX::IAssembly>())) {
            // The parts named here are not followed, so the walk ends at the second level.
            ReadInstances(run, run.Load<KVX::IAssembly>(unit.Id()));
        }
    }
    // Measured after the loop, with a run of its own, so that it adds nothing to the time.
    state.counters["bytes_per_occurrence"] = HeldBytes(plant) / static_cast<double>(state.range(0));
}
BENCHMARK(AssemblyWalk)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void DistinctParts(benchmark::State& state) {
    samples::Host host;
    auto& plant = host.NewAssembly(LR"(C:\bench\Plant.vka)");
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        auto& part = ColouredPart(host, i);
        // Each part gets a blob of its own, 1,024 zero bytes long.
        samples::SetAssetBlob(part, std::vector<std::uint8_t>(kBlobSize));
        plant.Place(part);
    }

    for ([[maybe_unused]] auto iteration : state) {
        bench::Run run(plant);
        ReadInstances(run, run.Root<KVX::IAssembly>());
    }
}
BENCHMARK(DistinctParts)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
