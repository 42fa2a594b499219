#include "structure/assembly/AssemblyReading.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <fmt/format.h>

#include "host/geometry/OxGePoint3d.h"
#include "host/kernel/entity_iterator.h"
#include "host/kernel/mix.h"
#include "kvx/api/IOverridingTransformation.h"
#include "kvx/brep/BRKBrep.h"
#include "support/MeshReading.h"

namespace {

std::string Text(const OxGePoint3d& point) {
    // Adding zero turns -0 into 0.
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000 + 0.0; };
    return fmt::format("({}, {}, {})", rounded(point.x), rounded(point.y), rounded(point.z));
}

OxGeMatrix3d HostMatrix(const KVX::Matrix3d* matrix) {
    OxGeMatrix3d result;
    for (int row = 0; matrix != nullptr && row < OxGeMatrix3d::kSize; ++row) {
        for (int column = 0; column < OxGeMatrix3d::kSize; ++column) result(row, column) = matrix->Element(row, column);
    }
    return result;
}

OxGeBoundBox3d BoxOf(const KVX::IObject& object) {
    if (const auto* brep = dynamic_cast<const KVX::BRKBrep*>(&object)) return mix::body_box(brep->Body());
    OxGeBoundBox3d box;
    const auto* mesh = dynamic_cast<const KVX::IPolygonMesh*>(&object);
    for (std::uint32_t i = 0; mesh != nullptr && i < mesh->VertexCount(); ++i) {
        const auto vertex = mesh->VertexAt(i);
        box.extend(OxGePoint3d{vertex.x, vertex.y, vertex.z});
    }
    return box;
}

void CollectBoxes(const Graph& graph, const KVX::IObject& object, OxGeMatrix3d place, std::vector<std::string>& boxes) {
    if (const auto* placed = dynamic_cast<const KVX::ITransformable*>(&object)) {
        place.postMultBy(HostMatrix(placed->Transform()));
    }
    if (OxGeBoundBox3d box = BoxOf(object); !box.transformBy(place).isEmpty()) {
        boxes.push_back(Text(box.min) + " to " + Text(box.max));
    }
    for (const KVX::IObject* child : graph.Children(object)) CollectBoxes(graph, *child, place, boxes);
}

}  // namespace

std::string ColourOf(const Graph& graph, const KVX::IdSet& styles) {
    std::string names;
    for (const KVX::UTF8String& id : styles) {
        KVX::Color colour;
        graph.Load<KVX::IRenderStyle>(id).DiffuseColor(colour);
        names += colour.Red() > 0 ? "red" : colour.Green() > 0 ? "green" : "blue";
    }
    return names;
}

std::vector<std::string> FaceColoursOf(const Graph& graph, const KVX::IBrep& brep) {
    const auto& kernelBrep = dynamic_cast<const KVX::BRKBrep&>(brep);
    const KVX::SubEntityToStylesMap* own = brep.StylesMap();
    std::vector<std::string> colours;
    for (std::size_t face = 0; face < BRK::entity_iterator<FACE>(kernelBrep.Body()).size(); ++face) {
        KVX::IdSet styles = brep.Styles();
        for (std::size_t i = 0; own != nullptr && i < own->Size(); ++i) {
            if (own->At(i).id == std::to_string(face)) styles = own->At(i).value;
        }
        colours.push_back(fmt::format("{} {}", face, ColourOf(graph, styles)));
    }
    return colours;
}

std::vector<std::string> FaceColoursOf(const Graph& graph, KVX::IPolygonMesh& mesh) {
    const IndexList faces = FaceTagsOf(mesh);
    const std::vector<KVX::IdSet> styles = PolygonStylesOf(mesh);
    std::vector<std::string> colours;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        std::string colour =
            fmt::format("{} {}", faces[i], ColourOf(graph, styles[i].IsEmpty() ? mesh.Styles() : styles[i]));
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
        if (step == children.end()) return text + '?';
        const KVX::UTF8String label((*step)->Label());
        text += label.IsEmpty() ? fmt::format("#{}", step - children.begin()) : label.Str();
        const auto* instance = dynamic_cast<const KVX::IInstance*>(*step);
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
    const auto& moving = dynamic_cast<const KVX::IOverridingTransformation&>(assembly);
    for (std::size_t i = 0; i < moving.TransformOverrideCount(); ++i) {
        KVX::Matrix3d transform;
        moving.TransformOverride(i, path, transform);
        texts.push_back(DescribePath(graph, assembly, path) + " at " + Text(HostMatrix(&transform) * OxGePoint3d{}));
    }
    return texts;
}

std::vector<std::string> PlacedBoxes(const Graph& graph) {
    std::vector<std::string> boxes;
    CollectBoxes(graph, graph.RootFile(), {}, boxes);
    return boxes;
}
