/*
 * Turns a produced graph into short texts so that tests can compare whole assemblies as lists. The
 * functions follow ids through the graph to styles, children and components and print their
 * colours, labels or boxes. OverridesOf reads the overrides as they are stored on one assembly,
 * whereas DrawnBodies gives the look that results from them.
 */
#include "structure/assembly/AssemblyReading.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <fmt/format.h>

#include "host/geometry/OxGePoint3d.h"
#include "kvx/api/IOverridingTransformation.h"
#include "support/DrawnObjects.h"
#include "support/MeshReading.h"
#include "support/Placements.h"

namespace {

// The matrix is taken by value: each branch extends its own copy, and siblings do not pick up each
// other's transforms.
void CollectBoxes(const Graph& graph, const KVX::IObject& object, OxGeMatrix3d place, std::vector<std::string>& boxes) {
    if (const auto* placed = dynamic_cast<const KVX::ITransformable*>(&object)) {
        // The local transform goes on the right, so it acts first and those of the ancestors act
        // after it.
        place.postMultBy(HostMatrix(placed->Transform()));
    }
    if (std::string box = BoxText(object, place); !box.empty()) boxes.push_back(std::move(box));
    for (const KVX::IObject* child : graph.Children(object)) CollectBoxes(graph, *child, place, boxes);
}

}  // namespace

std::string ColourOf(const Graph& graph, const KVX::IdSet& styles) {
    std::string names;
    for (const KVX::UTF8String& id : styles) {
        KVX::Color colour;
        graph.Load<KVX::IRenderStyle>(id).DiffuseColor(colour);
        // This is enough for pure colours only: red wins over green, and anything without either
        // reads blue. Several styles run together, as in "redred".
        names += colour.Red() > 0 ? "red" : colour.Green() > 0 ? "green" : "blue";
    }
    return names;
}

std::vector<std::string> FaceColoursOf(const Graph& graph, const KVX::IBrep& brep) {
    const std::vector<KVX::IdSet> faces = FaceStylesOf(brep);
    std::vector<std::string> colours;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        colours.push_back(
            fmt::format("{} {}", face, ColourOf(graph, faces[face].IsEmpty() ? brep.Styles() : faces[face])));
    }
    return colours;
}

std::vector<std::string> FaceColoursOf(const Graph& graph, KVX::IPolygonMesh& mesh) {
    const IndexList faces = FaceTagsOf(mesh);
    const std::vector<KVX::IdSet> styles = PolygonStylesOf(mesh);
    std::vector<std::string> colours;
    // Both lists are walked by one index, so they must hold an entry for each triangle in the same
    // order.
    for (std::size_t i = 0; i < faces.size(); ++i) {
        std::string colour =
            fmt::format("{} {}", faces[i], ColourOf(graph, styles[i].IsEmpty() ? mesh.Styles() : styles[i]));
        // Only the previous entry is compared, so a face that returns later is listed again: red
        // triangles of faces 0, 0, 1, 0 give "0 red", "1 red", "0 red".
        if (colours.empty() || colours.back() != colour) colours.push_back(std::move(colour));
    }
    return colours;
}

KVX::IComponent& ComponentOf(const Graph& graph, const KVX::IInstance& instance) {
    const auto* file = dynamic_cast<const KVX::IFile*>(&graph.Load(instance.ChildId().Id()));
    return graph.Load<KVX::IComponent>(file != nullptr ? file->ChildId(0).Id() : instance.ChildId().Id());
}

std::string DescribePath(const Graph& graph, const KVX::IAssembly& assembly, const KVX::IdSet& path) {
    std::string text;
    const KVX::IObject* parent = &assembly;
    for (const KVX::UTF8String& id : path) {
        if (!text.empty()) text += '/';
        const std::vector<KVX::IObject*> children = graph.Children(*parent);
        const auto step = std::ranges::find(children, id, &KVX::IObject::Id);
        // The text ends at the first step that fails, for example "Clamp:1/?", because there is no
        // object to look for the rest in.
        if (step == children.end()) return text + '?';
        const KVX::UTF8String label((*step)->Label());
        text += label.IsEmpty() ? fmt::format("#{}", step - children.begin()) : label.Str();
        const auto* instance = dynamic_cast<const KVX::IInstance*>(*step);
        // The next id is looked up among the children of the component, not of the instance that
        // names it.
        parent = instance != nullptr ? &ComponentOf(graph, *instance) : *step;
    }
    return text;
}

std::vector<std::string> OverridesOf(const Graph& graph, const KVX::IAssembly& assembly) {
    std::vector<std::string> texts;
    KVX::IdSet path;
    for (std::size_t i = 0; i < assembly.VisibilityOverrideCount(); ++i) {
        bool visible = false;
        assembly.VisibilityOverride(i, path, visible);
        texts.push_back(DescribePath(graph, assembly, path) + (visible ? " shown" : " hidden"));
    }
    for (std::size_t i = 0; i < assembly.StyleOverrideCount(); ++i) {
        KVX::IdSet styles;
        assembly.StyleOverride(i, path, styles);
        texts.push_back(DescribePath(graph, assembly, path) + ' ' + ColourOf(graph, styles));
    }
    // A cast to a reference throws std::bad_cast if the assembly has no transform overrides to
    // offer, so a test fails here instead of reading an empty list.
    const auto& moving = dynamic_cast<const KVX::IOverridingTransformation&>(assembly);
    for (std::size_t i = 0; i < moving.TransformOverrideCount(); ++i) {
        KVX::Matrix3d transform;
        moving.TransformOverride(i, path, transform);
        // Only the image of one point is printed, so two transforms that differ just in their
        // rotation can read the same.
        texts.push_back(DescribePath(graph, assembly, path) + " at " +
                        PointText(HostMatrix(&transform) * OxGePoint3d{}));
    }
    return texts;
}

std::vector<std::string> PlacedBoxes(const Graph& graph) {
    std::vector<std::string> boxes;
    CollectBoxes(graph, graph.RootFile(), {}, boxes);
    return boxes;
}

std::vector<std::string> DrawnBodies(const Graph& graph, bool meshes) {
    const auto name = [](const std::string& colour) -> std::string {
        if (colour == "#ff0000") return "red";
        if (colour == "#00ff00") return "green";
        if (colour == "#0000ff") return "blue";
        // An unexpected colour is passed on as it is, so that it shows in the failure message.
        return colour;
    };
    std::vector<std::string> drawn;
    for (const DrawnObject& object : OfKind(WhatIsDrawn(graph), meshes ? "mesh" : "brep")) {
        if (!object.shown) continue;
        std::string text = object.box;
        for (const std::string& colour : object.colours) {
            if (!colour.empty()) text += ' ' + name(colour);
        }
        drawn.push_back(std::move(text));
    }
    return drawn;
}
