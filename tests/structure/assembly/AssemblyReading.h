#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "builders/Appearances.h"
#include "builders/DesignViewBuilder.h"
#include "builders/Host.h"
#include "kvx/api/IBrep.h"
#include "kvx/api/IPolygonMesh.h"
#include "support/Graph.h"

// Reads delivered assemblies into texts that a test can spell out. A path reads "Frame:1/Plate:2/Solid1", and each step
// must be a child of the component that the steps before it lead to, or it reads "?".

inline const Settings::Setter kUnderAssembly = &Options::SetExportOverrideBodyUnderAssembly;

inline RSeRef<FWxRenderingStyle> Red(FWxSceneDoc& document) { return samples::Colour(document, L"Red", {1, 0, 0, 1}); }
inline RSeRef<FWxRenderingStyle> Green(FWxSceneDoc& document) {
    return samples::Colour(document, L"Green", {0, 1, 0, 1});
}
inline RSeRef<FWxRenderingStyle> Blue(FWxSceneDoc& document) {
    return samples::Colour(document, L"Blue", {0, 0, 1, 1});
}

/// "red", "green" or "blue" for one of the styles above, and "" for none.
std::string ColourOf(const Graph& graph, const KVX::IdSet& styles);

/// "face colour" for each face of the B-rep, in the kernel's order: "0 red", "1 blue". A face without a colour of its
/// own reads its body's.
std::vector<std::string> FaceColoursOf(const Graph& graph, const KVX::IBrep& brep);
/// The same for the faces whose triangles the mesh holds, in the order of its triangles, once for each run of
/// triangles of one face and colour. A triangle without a style of its own reads the mesh's.
std::vector<std::string> FaceColoursOf(const Graph& graph, KVX::IPolygonMesh& mesh);

/// What the instance names, through a file when there is one.
KVX::IComponent& ComponentOf(const Graph& graph, const KVX::IInstance& instance);

/// A body without a label reads "#" and its place among the children.
std::string DescribePath(const Graph& graph, const KVX::IAssembly& assembly, const KVX::IdSet& path);

/// "path hidden", "path shown", "path red" and "path at (1, 2, 3)": visibility first, then styles, then transforms.
std::vector<std::string> OverridesOf(const Graph& graph, const KVX::IAssembly& assembly);
inline std::vector<std::string> OverridesOf(const Graph& graph) {
    return OverridesOf(graph, graph.Root<KVX::IAssembly>());
}

/// The box "(0, 0, 0) to (1, 1, 1)" of every B-rep and mesh where the graph places it, once per occurrence and in the
/// order of the children. No override is applied.
std::vector<std::string> PlacedBoxes(const Graph& graph);

/// What a consumer draws of the graph's B-reps, or of its meshes: "box colour" for each one that is drawn, where it is
/// placed and in the order of the children. An instance on the way and the body itself each take the word of the
/// outermost assembly that has one for it, and else their own; a body is drawn when all of them are shown and no
/// feature override replaces it. Its colour is the word on the body, else that on the nearest instance above it, else
/// the nearest instance's or the body's own.
std::vector<std::string> DrawnBodies(const Graph& graph, bool meshes);
