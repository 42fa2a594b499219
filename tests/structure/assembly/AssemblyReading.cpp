#include "structure/assembly/AssemblyReading.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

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

/// Walks the graph as a consumer who applies every assembly's overrides does.
class DrawnWalk {
public:
    DrawnWalk(const Graph& graph, bool meshes) : graph_(graph), meshes_(meshes) {}

    std::vector<std::string> Run() && {
        Visit(graph_.RootFile(), {});
        return std::move(drawn_);
    }

private:
    /// An assembly above the object, and the number of instances above that assembly.
    struct Scope {
        const KVX::IAssembly* assembly;
        std::size_t depth;
    };

    void Visit(const KVX::IObject& object, OxGeMatrix3d place) {
        if (const auto* placed = dynamic_cast<const KVX::ITransformable*>(&object)) {
            place.postMultBy(HostMatrix(placed->Transform()));
        }
        const auto* assembly = dynamic_cast<const KVX::IAssembly*>(&object);
        if (assembly != nullptr) scopes_.push_back({assembly, instances_.size()});
        if (const auto* geometry = dynamic_cast<const KVX::IGeometry*>(&object)) Draw(*geometry, place);
        for (const KVX::IObject* child : graph_.Children(object)) {
            const auto* instance = dynamic_cast<const KVX::IInstance*>(child);
            if (instance == nullptr) {
                Visit(*child, place);
                continue;
            }
            instances_.push_back(instance);
            OxGeMatrix3d inner = place;
            inner.postMultBy(HostMatrix(instance->Transform()));
            Visit(ComponentOf(graph_, *instance), inner);
            instances_.pop_back();
        }
        if (assembly != nullptr) scopes_.pop_back();
    }

    void Draw(const KVX::IGeometry& body, const OxGeMatrix3d& place) {
        const bool isMesh = dynamic_cast<const KVX::IPolygonMesh*>(&body) != nullptr;
        if (isMesh != meshes_ || (!isMesh && dynamic_cast<const KVX::IBrep*>(&body) == nullptr)) return;
        bool shown = VisibilityOf(instances_.size(), &body).value_or(body.IsVisible()) && !IsReplaced(body);
        for (std::size_t level = 0; shown && level < instances_.size(); ++level) {
            shown = VisibilityOf(level + 1, nullptr).value_or(instances_[level]->IsVisible());
        }
        if (!shown) return;

        std::optional<KVX::IdSet> styles = StylesOf(instances_.size(), &body);
        for (std::size_t level = instances_.size(); !styles && level-- > 0;) styles = StylesOf(level + 1, nullptr);
        for (std::size_t level = instances_.size(); !styles && level-- > 0;) {
            if (!instances_[level]->Styles().IsEmpty()) styles = instances_[level]->Styles();
        }
        OxGeBoundBox3d box = BoxOf(body);
        box.transformBy(place);
        const std::string colour = ColourOf(graph_, styles.value_or(body.Styles()));
        drawn_.push_back(Text(box.min) + " to " + Text(box.max) + (colour.empty() ? "" : " ") + colour);
    }

    /// From the scope's assembly to the first `instances` instances, and on to the body when there is one.
    KVX::IdSet PathFrom(const Scope& scope, std::size_t instances, const KVX::IObject* body) const {
        KVX::IdSet path;
        for (std::size_t i = scope.depth; i < instances; ++i) path.AddWithoutUniquenessCheck(instances_[i]->Id());
        if (body != nullptr) path.AddWithoutUniquenessCheck(body->Id());
        return path;
    }

    /// The scopes that hold the target, outermost first.
    std::span<const Scope> ScopesAbove(std::size_t instances) const {
        std::size_t count = 0;
        while (count < scopes_.size() && scopes_[count].depth < instances) ++count;
        return std::span(scopes_).first(count);
    }

    std::optional<bool> VisibilityOf(std::size_t instances, const KVX::IObject* body) const {
        for (const Scope& scope : ScopesAbove(body != nullptr ? instances + 1 : instances)) {
            const KVX::IdSet target = PathFrom(scope, instances, body);
            KVX::IdSet path;
            bool visible = false;
            for (std::size_t i = 0; i < scope.assembly->VisibilityOverrideCount(); ++i) {
                scope.assembly->VisibilityOverride(i, path, visible);
                if (path == target) return visible;
            }
        }
        return std::nullopt;
    }

    std::optional<KVX::IdSet> StylesOf(std::size_t instances, const KVX::IObject* body) const {
        for (const Scope& scope : ScopesAbove(body != nullptr ? instances + 1 : instances)) {
            const KVX::IdSet target = PathFrom(scope, instances, body);
            KVX::IdSet path;
            KVX::IdSet styles;
            std::optional<KVX::IdSet> found;
            for (std::size_t i = 0; i < scope.assembly->StyleOverrideCount(); ++i) {
                scope.assembly->StyleOverride(i, path, styles);
                if (path == target) found = styles;
            }
            if (found) return found;
        }
        return std::nullopt;
    }

    bool IsReplaced(const KVX::IObject& body) const {
        for (const Scope& scope : ScopesAbove(instances_.size() + 1)) {
            const KVX::IdSet target = PathFrom(scope, instances_.size(), &body);
            for (const auto* feature : graph_.Children<KVX::IAssemblyFeatureOverride>(*scope.assembly)) {
                for (const KVX::IdSet& path : feature->OccurrencePaths()) {
                    if (path == target) return true;
                }
            }
        }
        return false;
    }

    const Graph& graph_;
    const bool meshes_;
    std::vector<Scope> scopes_;
    std::vector<const KVX::IInstance*> instances_;
    std::vector<std::string> drawn_;
};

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

std::vector<std::string> DrawnBodies(const Graph& graph, bool meshes) { return DrawnWalk(graph, meshes).Run(); }
