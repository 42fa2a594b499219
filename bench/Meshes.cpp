// Meshing. Ten times the work may cost 14 times the time; a body mesh may cost 50 times a plain copy of its facets, and
// hold 80 bytes per triangle.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include <benchmark/benchmark.h>

#include "Run.h"
#include "builders/Host.h"
#include "builders/MeshFeatures.h"
#include "host/kernel/entity_iterator.h"
#include "kvx/api/IPart.h"
#include "kvx/api/IPolygonMesh.h"

namespace {

/// A face of `columns` by `rows` unit squares, of two triangles each.
struct Patch {
    std::uint32_t columns;
    std::uint32_t rows;

    // The 64-bit factor stands first so that the whole product is computed in 64 bits. A patch of
    // 25 by 10 has 500 triangles.
    std::int64_t Triangles() const { return std::int64_t{2} * columns * rows; }
};

constexpr Patch kLargeFace{.columns = 25, .rows = 10};
constexpr Patch kSmallFace{.columns = 2, .rows = 2};

// Lays out the grid row by row from the corner at `left` and `bottom`. Texture coordinates start
// at zero in each patch, wherever it lies.
BRK::Facets Tessellate(Patch patch, std::uint32_t left, std::uint32_t bottom) {
    BRK::Facets facets{.tolerance = samples::kFineTolerance};
    // Both loops include the upper bound, because n squares in a row need n + 1 vertices: 26 by
    // 11, or 286, for the large face.
    for (std::uint32_t y = 0; y <= patch.rows; ++y) {
        for (std::uint32_t x = 0; x <= patch.columns; ++x) {
            const auto here = static_cast<std::uint32_t>(facets.vertices.size());
            // The index of the vertex one row up, which is added only later. In a patch of 2 by 2,
            // vertex 0 has vertex 3 above it and gives the triangles 0, 1, 4 and 0, 4, 3. Both run
            // counterclockwise, in keeping with the normal along +z.
            const std::uint32_t above = here + patch.columns + 1;
            facets.vertices.push_back({static_cast<float>(left + x), static_cast<float>(bottom + y), 0});
            facets.normals.push_back({0, 0, 1});
            facets.texCoords.push_back({static_cast<float>(x), static_cast<float>(y)});
            // The last column and the last row only close the squares before them. A square begun
            // there would name vertices of the wrong row or beyond the list.
            if (x == patch.columns || y == patch.rows) continue;
            facets.indices.insert(facets.indices.end(), {here, here + 1, above + 1, here, above + 1, above});
        }
    }
    return facets;
}

/// The faces tile a plane, so neighbours have vertices to weld.
std::unique_ptr<BODY> TiledBody(Patch patch, std::int64_t faceCount) {
    // Face 23 stands in column 3 of row 1. With the large patch its corner is therefore at (75,
    // 10), where the neighbouring patches end.
    constexpr std::uint32_t kFacesPerRow = 20;
    auto body = std::make_unique<BODY>();
    body->Add(LUMP());
    for (std::uint32_t i = 0; i < faceCount; ++i) {
        body->Add(FACE({})).SetTessellations(
            {Tessellate(patch, i % kFacesPerRow * patch.columns, i / kFacesPerRow * patch.rows)});
    }
    return body;
}

VelkorProducerOptions Delivering(SourceGeometryOptionsEnum geometry) {
    VelkorProducerOptions options;
    options.SetSourceGeometryOptions(geometry);
    return options;
}

// Throws when the child is not a polygon mesh, since `Load` casts to a reference.
const KVX::IPolygonMesh& ChildMesh(bench::Run& run, KVX::IPart& part, std::size_t index) {
    return run.Load<KVX::IPolygonMesh>(part.Child(index).Id());
}

void ReadAll(const KVX::IPolygonMesh& mesh) {
    for (std::uint32_t i = 0, n = mesh.VertexCount(); i < n; ++i) benchmark::DoNotOptimize(mesh.VertexAt(i));
    for (std::uint32_t i = 0, n = mesh.VertexNormalCount(); i < n; ++i) {
        benchmark::DoNotOptimize(mesh.VertexNormalAt(i));
    }

    // Set 0 has to exist. The bodies built here give texture coordinates to each face.
    const KVX::ITextureVertexSet& textureSet = *mesh.VertexTextureSetAt(0);
    KVX::MeshTextureVertex2D textureVertex;
    for (std::uint32_t i = 0, n = textureSet.VertexCount(); i < n; ++i) textureSet.VertexAt(i, textureVertex);

    // One pointer serves all the calls, so the loop declares no new one for each polygon.
    std::unique_ptr<KVX::IPolygon> polygon;
    for (std::uint32_t i = 0, n = mesh.PolygonCount(); i < n; ++i) {
        mesh.PolygonAt(i, polygon);
        benchmark::DoNotOptimize(polygon->VertexIndices());
    }
}

double HeldBytesPerTriangle(FWxSceneDoc& document) {
    bench::Run run(document, Delivering(SourceGeometryOptionsEnum::kBodyMeshes));
    // Taken once the run has begun, so that the producer's own start is left out and only what
    // loading the part and its mesh keeps is counted.
    const std::size_t before = bench::HeapBytesInUse();
    const std::uint32_t triangles = ChildMesh(run, run.Root<KVX::IPart>(), 0).PolygonCount();
    // The run, and with it the producer, is still alive when the heap is read again.
    return static_cast<double>(bench::HeapBytesInUse() - before) / triangles;
}

void BodyMesh(benchmark::State& state) {
    samples::Host host;
    auto& plate = host.NewPart(LR"(C:\bench\Plate.vkp)");
    // The argument counts triangles: 100,000 of them make 200 faces of 500.
    plate.AddSolid(L"Plate", TiledBody(kLargeFace, state.range(0) / kLargeFace.Triangles()));

    for ([[maybe_unused]] auto iteration : state) {
        bench::Run run(plate, Delivering(SourceGeometryOptionsEnum::kBodyMeshes));
        ReadAll(ChildMesh(run, run.Root<KVX::IPart>(), 0));
    }
    state.counters["bytes_per_triangle"] = HeldBytesPerTriangle(plate);
}
BENCHMARK(BodyMesh)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The yardstick for the body mesh: it copies the same facets as plain bytes. Listing the pieces
// and allocating the target happen before the loop, so only the copying is timed.
void FacetCopy(benchmark::State& state) {
    const auto body = TiledBody(kLargeFace, state.range(0) / kLargeFace.Triangles());
    // The spans borrow the lists inside `body`, which must therefore stay alive and unchanged
    // until the loop ends.
    std::vector<std::span<const std::byte>> pieces;
    std::size_t total = 0;
    // `emplace_back` returns the new span, whose size in bytes goes straight into the total.
    const auto add = [&](const auto& list) { total += pieces.emplace_back(std::as_bytes(std::span(list))).size(); };
    for (const FACE& face : BRK::entity_iterator<FACE>(body.get())) {
        const BRK::Facets& facets = face.Tessellations().front();
        add(facets.vertices);
        add(facets.normals);
        add(facets.texCoords);
        add(facets.indices);
    }
    std::vector<std::byte> copy(total);

    for ([[maybe_unused]] auto iteration : state) {
        auto next = copy.begin();
        // Each copy starts where the last one ended. The target is as long as all pieces together,
        // so it is filled exactly.
        for (const auto piece : pieces) next = std::copy(piece.begin(), piece.end(), next);
        benchmark::DoNotOptimize(copy.data());
        // Makes the compiler treat the copied bytes as read, so that it cannot drop the writes.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FacetCopy)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void FaceMeshes(benchmark::State& state) {
    samples::Host host;
    auto& plate = host.NewPart(LR"(C:\bench\Plate.vkp)");
    // Here the argument counts faces, not triangles; each has just eight triangles, so the cost
    // per face stands out.
    plate.AddSolid(L"Plate", TiledBody(kSmallFace, state.range(0)));

    for ([[maybe_unused]] auto iteration : state) {
        bench::Run run(plate, Delivering(SourceGeometryOptionsEnum::kFaceMeshes));
        auto& part = run.Root<KVX::IPart>();
        for (std::size_t i = 0; i < part.ChildCount(); ++i) benchmark::DoNotOptimize(&ChildMesh(run, part, i));
    }
}
BENCHMARK(FaceMeshes)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

RDxMeshBody::Content ColouredTriangles(std::int64_t count, std::int64_t distinctColours) {
    RDxMeshBody::Content content;
    // Adds whole patches until there are enough triangles. For 10,000 that is 30,000 indices, or
    // 20 patches of 1,500. A count that is no multiple of 500 would leave more triangles than
    // colours, because the loop below adds exactly `count` colours.
    for (std::int64_t faces = 0; std::ssize(content.indices) < 3 * count; ++faces) {
        const BRK::Facets facets = Tessellate(kLargeFace, 0, static_cast<std::uint32_t>(faces) * kLargeFace.rows);
        const auto base = static_cast<std::uint32_t>(content.vertices.size());
        content.vertices.insert(content.vertices.end(), facets.vertices.begin(), facets.vertices.end());
        // The indices of a patch start at zero, so they are moved past the vertices already there:
        // by 286 for the second patch.
        for (const std::uint32_t index : facets.indices) content.indices.push_back(base + index);
    }
    for (std::int64_t i = 0; i < count; ++i) {
        // Only red varies, in equal steps below 1. With 1,000 colours triangle 1,003 gets 3 /
        // 1,000, the same as triangle 3. `distinctColours` must not be zero.
        content.colors.push_back({.r = static_cast<float>(i % distinctColours) / static_cast<float>(distinctColours)});
    }
    return content;
}

void PolygonColours(benchmark::State& state) {
    samples::Host host;
    auto& scan = host.NewPart(LR"(C:\bench\Scan.vkp)");
    // A tenth as many colours as triangles, so each colour is used ten times.
    samples::AddMeshFeature(scan, L"Scan", {ColouredTriangles(state.range(0), state.range(0) / 10)});

    for ([[maybe_unused]] auto iteration : state) {
        bench::Run run(scan);
        benchmark::DoNotOptimize(&ChildMesh(run, run.Root<KVX::IPart>(), 0));
    }
}
BENCHMARK(PolygonColours)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
