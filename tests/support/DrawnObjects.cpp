/*
 * Walks a graph depth first from its root file and records a `DrawnObject` for each drawable
 * object at each occurrence, hidden ones included. On the way down, the walk keeps stacks of the
 * enclosing assemblies and of the nodes that have a say in visibility and style. Each visit pushes
 * before it goes to the children and pops after them, so at a leaf the stacks describe exactly
 * what lies above it. `Draw` combines them with the leaf's own word, in which a view's word
 * replaces the object's and an assembly's override replaces both.
 */
#include "support/DrawnObjects.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "host/geometry/OxGeMatrix3d.h"
#include "host/kernel/entity_iterator.h"
#include "kvx/api/IAnnotationCallout.h"
#include "kvx/api/IAssembly.h"
#include "kvx/api/IAssemblyFeatureOverride.h"
#include "kvx/api/IBrep.h"
#include "kvx/api/IFile.h"
#include "kvx/api/IGeometricSet.h"
#include "kvx/api/IInstance.h"
#include "kvx/api/IPart.h"
#include "kvx/api/IPolygonMesh.h"
#include "kvx/api/IRenderStyle.h"
#include "kvx/api/IWorkFeature.h"
#include "kvx/api/ObjectUtil.h"
#include "kvx/brep/BRKBrep.h"
#include "support/MeshReading.h"
#include "support/Placements.h"

namespace {

using KVX::IdSet;
using KVX::IObject;
using KVX::UTF8String;

/// What one node says of itself, or what an override or a view says in its place.
struct Word {
    // Stays true for an object that has no visibility of its own, such as a callout element.
    bool shown = true;
    IdSet styles;
    /// The styles are a view's or an assembly's, and so cover what the object's faces and polygons say.
    bool stylesCover = false;
};

/// An assembly above the node being visited, with the ids from it down to that node.
struct Frame {
    // Not owned; the graph keeps the assembly.
    const KVX::IAssembly* assembly = nullptr;
    // Starts empty at the assembly itself and gains an id only for each instance entered below it.
    IdSet path;
    // Full paths from this assembly whose objects a feature override replaces.
    std::vector<IdSet> replaced;
};

// Takes the path by value, so the frame that the caller passes keeps its own path unchanged.
IdSet Extended(IdSet path, const UTF8String& id) {
    path.AddWithoutUniquenessCheck(id);
    return path;
}

// Holds the state of one walk. The view has to be read before the walk starts, because
// `MemberWord` consults its owner and members at every node.
class Resolver {
public:
    Resolver(const Graph& graph, const KVX::IView* view) : graph_(graph) {
        if (view != nullptr) ReadView(*view);
    }

    // Callable only on an rvalue, because it moves the result out and leaves the resolver spent.
    std::vector<DrawnObject> Run() && {
        Visit(graph_.RootFile(), {}, "");
        return std::move(drawn_);
    }

private:
    // Finds the component whose view set holds the view, then files each member under the last id
    // of its path. The ids before it are dropped, so a member matches by its own id wherever it
    // stands inside the owner. Members with an empty path are skipped, as they have no last id.
    void ReadView(const KVX::IView& view) {
        for (IObject* component : graph_.All<KVX::IComponent>()) {
            const auto& sets = dynamic_cast<const KVX::IAttributeSets&>(*component);
            if (sets.ViewSet().Contains(view.Id())) viewOwner_ = component->Id();
        }
        for (std::size_t i = 0; i < view.MemberCount(); ++i) {
            const IdSet member = view.Member(i);
            if (member.IsEmpty()) continue;
            members_.emplace_back(member.At(member.Size() - 1),
                                  Word{.shown = view.IsMemberVisible(i), .styles = view.MemberStyles(i)});
        }
    }

    std::optional<Word> MemberWord(const UTF8String& id) const {
        // Before the walk enters a component, `component_` is empty too, so without the second
        // test an ownerless view would match there.
        if (component_ != viewOwner_ || viewOwner_.IsEmpty()) return std::nullopt;
        const auto member = std::ranges::find(members_, id, &std::pair<UTF8String, Word>::first);
        if (member == members_.end()) return std::nullopt;
        return member->second;
    }

    /// The outermost assembly's override of the path that ends in `id`, else the node's own word.
    Word Resolve(const UTF8String& id, Word own) const {
        // The view's word goes in first, as a new value of the object's own, so that the
        // assemblies' overrides below can still replace it.
        if (std::optional<Word> member = MemberWord(id)) {
            // A view that sets no style leaves the object its own.
            own.shown = member->shown;
            if (!member->styles.IsEmpty())
                own = {.shown = member->shown, .styles = member->styles, .stylesCover = true};
        }
        std::optional<bool> shown;
        std::optional<IdSet> styles;
        // Runs from the outermost assembly inwards and stops at the first match, for visibility
        // and style separately: one assembly may hide a node while another colours it. Take an
        // assembly A that places B by instance i1, and B places a part with body b by i2. For b, A
        // is asked about {i1, i2, b} first and B about {i2, b} second.
        for (const Frame& frame : frames_) {
            const IdSet path = Extended(frame.path, id);
            for (std::size_t i = 0; !shown && i < frame.assembly->VisibilityOverrideCount(); ++i) {
                IdSet overridden;
                bool visible = false;
                frame.assembly->VisibilityOverride(i, overridden, visible);
                if (overridden == path) shown = visible;
            }
            for (std::size_t i = 0; !styles && i < frame.assembly->StyleOverrideCount(); ++i) {
                IdSet overridden;
                IdSet overriding;
                frame.assembly->StyleOverride(i, overridden, overriding);
                if (overridden == path) styles = std::move(overriding);
            }
        }
        // An override's styles are marked as covering, so `Draw` lets them win over those of faces
        // and polygons. The visibility may still be the node's own.
        if (styles) return {.shown = shown.value_or(own.shown), .styles = std::move(*styles), .stylesCover = true};
        own.shown = shown.value_or(own.shown);
        return own;
    }

    // Compares the whole path from each enclosing assembly, so replacing a body in one occurrence
    // leaves its other occurrences drawn.
    bool IsReplaced(const UTF8String& id) const {
        return std::ranges::any_of(frames_, [&](const Frame& frame) {
            return std::ranges::find(frame.replaced, Extended(frame.path, id)) != frame.replaced.end();
        });
    }

    // Takes the placement by value: the object's transform is multiplied onto this copy and
    // reaches its descendants but not its siblings.
    void Visit(IObject& object, OxGeMatrix3d place, const std::string& path) {
        if (const auto* placed = dynamic_cast<const KVX::ITransformable*>(&object)) {
            place.postMultBy(HostMatrix(placed->Transform()));
        }
        if (auto* instance = dynamic_cast<KVX::IInstance*>(&object)) return VisitInstance(*instance, place, path);
        if (auto* assembly = dynamic_cast<KVX::IAssembly*>(&object)) return VisitAssembly(*assembly, place, path);
        if (auto* part = dynamic_cast<KVX::IPart*>(&object)) return VisitPart(*part, place, path);
        if (auto* callout = dynamic_cast<KVX::IAnnotationCallout*>(&object)) return VisitCallout(*callout, place, path);
        if (dynamic_cast<KVX::IAssemblyFeatureOverride*>(&object) != nullptr ||
            dynamic_cast<KVX::IGeometricSet*>(&object) != nullptr) {
            return VisitGroup(object, place, path);
        }
        // A drawn object ends its branch; its children are not visited.
        if (IsDrawnKind(object)) return Draw(object, place, path);
        // Objects of other kinds, such as a file, add no node and no path id, so their children
        // inherit the state as it is.
        VisitChildren(object, place, path);
    }

    void VisitChildren(IObject& object, const OxGeMatrix3d& place, const std::string& path) {
        for (IObject* child : graph_.Children(object)) Visit(*child, place, path);
    }

    void VisitInstance(KVX::IInstance& instance, const OxGeMatrix3d& place, const std::string& path) {
        // Must come before the frames' paths grow, because `Resolve` appends the id itself;
        // afterwards the path would end in this instance twice.
        nodes_.push_back(Resolve(instance.Id(), {.shown = instance.IsVisible(), .styles = instance.Styles()}));
        for (Frame& frame : frames_) frame.path.AddWithoutUniquenessCheck(instance.Id());
        const std::string label = UTF8String(instance.Label()).Str();
        VisitChildren(instance, place, path.empty() ? label : path + '/' + label);
        // Takes off the id added above. The frames are the same ones as then, since assemblies
        // visited in between have popped theirs.
        for (Frame& frame : frames_) frame.path = Shortened(frame.path);
        nodes_.pop_back();
    }

    void VisitAssembly(KVX::IAssembly& assembly, const OxGeMatrix3d& place, const std::string& path) {
        // The reference holds only until the children are visited: a nested assembly adds a frame,
        // which can move the others.
        Frame& frame = frames_.emplace_back(Frame{.assembly = &assembly});
        // Collected before any child is visited, since an override may come after the instance
        // whose contents it replaces.
        for (IObject* child : graph_.Children(assembly)) {
            if (const auto* feature = dynamic_cast<const KVX::IAssemblyFeatureOverride*>(child)) {
                for (const IdSet& replaced : feature->OccurrencePaths()) frame.replaced.push_back(replaced);
            }
        }
        VisitComponent(assembly, place, path);
        frames_.pop_back();
    }

    void VisitPart(KVX::IPart& part, const OxGeMatrix3d& place, const std::string& path) {
        VisitComponent(part, place, path);
    }

    // Makes this component the current one for `MemberWord` and restores the outer one afterwards,
    // so a view applied to a part does not leak to siblings that follow it.
    void VisitComponent(IObject& component, const OxGeMatrix3d& place, const std::string& path) {
        const UTF8String outer = std::exchange(component_, component.Id());
        VisitChildren(component, place, path);
        component_ = outer;
    }

    /// A geometric set or a feature override: a node of its own, whose children keep the path of their owner.
    void VisitGroup(IObject& group, const OxGeMatrix3d& place, const std::string& path) {
        const auto* visible = dynamic_cast<const KVX::IVisible*>(&group);
        const auto* geometry = dynamic_cast<const KVX::IGeometry*>(&group);
        Word own{.shown = visible != nullptr ? visible->IsVisible() : geometry->IsVisible()};
        if (geometry != nullptr) own.styles = geometry->Styles();
        // Only the view is asked here and not the assemblies, because a group's id never becomes
        // part of a path.
        std::optional<Word> member = MemberWord(group.Id());
        nodes_.push_back(member ? *member : own);
        VisitChildren(group, place, path);
        nodes_.pop_back();
    }

    /// A callout is drawn as a whole and element by element: a view may change the lines that an element draws for
    /// another annotation.
    void VisitCallout(KVX::IAnnotationCallout& callout, const OxGeMatrix3d& place, const std::string& path) {
        // Drawn before its node is pushed, so that the callout does not count as a node above
        // itself.
        Draw(callout, place, path);
        Word word = Resolve(callout.Id(), OwnWord(callout));
        // The first style from the top colours everything below it, so the callout's own styles
        // would hide those of its elements. Only styles from a view or an assembly may do that;
        // the visibility counts either way.
        if (!word.stylesCover) word.styles = IdSet();
        nodes_.push_back(std::move(word));
        for (IObject* child : graph_.Children(callout)) {
            if (dynamic_cast<const KVX::IAnnotationCalloutElement*>(child) != nullptr) Draw(*child, place, path);
        }
        nodes_.pop_back();
    }

    static bool IsDrawnKind(const IObject& object) {
        return dynamic_cast<const KVX::IBrep*>(&object) != nullptr ||
               dynamic_cast<const KVX::IPolygonMesh*>(&object) != nullptr ||
               dynamic_cast<const KVX::IWorkFeature*>(&object) != nullptr;
    }

    void Draw(IObject& object, const OxGeMatrix3d& place, const std::string& path) {
        const Word leaf = Resolve(object.Id(), OwnWord(object));
        DrawnObject& drawn = drawn_.emplace_back();
        drawn.path = path;
        drawn.label = UTF8String(object.Label()).Str();
        drawn.kind = std::string(KVX::ObjectUtil::KindName(object));
        drawn.box = BoxText(object, place);
        // A replaced object stays in the result as hidden, so a caller can still find it.
        drawn.shown = leaf.shown && !IsReplaced(object.Id()) &&
                      std::ranges::all_of(nodes_, [](const Word& node) { return node.shown; });

        // `nodes_` runs from the outermost node inwards, so the first one with a style is the
        // topmost and gives the object a single colour.
        const auto above = std::ranges::find_if(nodes_, [](const Word& node) { return !node.styles.IsEmpty(); });
        if (above != nodes_.end()) return drawn.colours.push_back(ColourOf(above->styles));
        if (!leaf.styles.IsEmpty() && leaf.stylesCover) return drawn.colours.push_back(ColourOf(leaf.styles));
        // A piece without styles falls back to the object's. With a red object whose three faces
        // have none, blue and none, the colours are red and blue: the third face repeats red and
        // is dropped.
        for (const IdSet& styles : PieceStyles(object)) {
            const std::string colour = ColourOf(styles.IsEmpty() ? leaf.styles : styles);
            if (std::ranges::find(drawn.colours, colour) == drawn.colours.end()) drawn.colours.push_back(colour);
        }
    }

    static Word OwnWord(const IObject& object) {
        if (const auto* geometry = dynamic_cast<const KVX::IGeometry*>(&object)) {
            return {.shown = geometry->IsVisible(), .styles = geometry->Styles()};
        }
        if (const auto* element = dynamic_cast<const KVX::IAnnotationCalloutElement*>(&object)) {
            return {.styles = element->Styles()};
        }
        return {.shown = dynamic_cast<const KVX::IVisible&>(object).IsVisible()};
    }

    /// The styles of each face, polygon or element that names some of its own, and an empty set for each that does not.
    std::vector<IdSet> PieceStyles(IObject& object) const {
        // The result has at least one set, so an object without pieces still reports its own
        // colour, or "" when it has none.
        if (const auto* mesh = dynamic_cast<const KVX::IPolygonMesh*>(&object)) {
            std::vector<IdSet> styles = PolygonStylesOf(*mesh);
            if (styles.empty()) styles.emplace_back();
            return styles;
        }
        std::vector<IdSet> styles;
        if (const auto* brep = dynamic_cast<const KVX::IBrep*>(&object)) styles = FaceStylesOf(*brep);
        if (dynamic_cast<const KVX::IAnnotationCallout*>(&object) != nullptr) {
            for (IObject* child : graph_.Children(object)) {
                if (const auto* element = dynamic_cast<const KVX::IAnnotationCalloutElement*>(child)) {
                    styles.push_back(element->Styles());
                }
            }
        }
        if (styles.empty()) styles.emplace_back();
        return styles;
    }

    // Only the first style counts. Gives "" for no style and "?" for a style that specifies no
    // diffuse colour, which keeps the two cases apart in a comparison. Each channel takes two
    // digits, so 255, 8, 0 becomes "#ff0800"; alpha follows only when it is not full.
    std::string ColourOf(const IdSet& styles) const {
        if (styles.IsEmpty()) return {};
        KVX::Color colour;
        if (!KVX::IsSpecified(graph_.Load<KVX::IRenderStyle>(styles.At(0)).DiffuseColor(colour))) return "?";
        std::string text = fmt::format("#{:02x}{:02x}{:02x}", colour.Red(), colour.Green(), colour.Blue());
        if (colour.Alpha() != KVX::Color::kFull) text += fmt::format("{:02x}", colour.Alpha());
        return text;
    }

    // Builds a new set from all ids but the last; an empty path stays empty, because the bound is
    // `i + 1 < Size()`.
    static IdSet Shortened(const IdSet& path) {
        IdSet shorter;
        for (std::size_t i = 0; i + 1 < path.Size(); ++i) shorter.AddWithoutUniquenessCheck(path.At(i));
        return shorter;
    }

    // Held by reference, so the graph must outlive the resolver.
    const Graph& graph_;
    // Empty when there is no view or no component holds it.
    UTF8String viewOwner_;
    std::vector<std::pair<UTF8String, Word>> members_;
    UTF8String component_;
    // Outermost assembly first; `Resolve` relies on this order.
    std::vector<Frame> frames_;
    // The words of the instances, groups and callouts above the current object, outermost first.
    std::vector<Word> nodes_;
    std::vector<DrawnObject> drawn_;
};

}  // namespace

// Gives, for example, `brep "Body" at Stand:1 [(0, 0, 0) to (1, 1, 1)] shown - #ff0000`, where "-"
// marks an empty colour that would otherwise be invisible.
std::ostream& operator<<(std::ostream& stream, const DrawnObject& object) {
    stream << object.kind << " \"" << object.label << "\" at " << object.path << " [" << object.box << "] "
           << (object.shown ? "shown" : "hidden");
    for (const std::string& colour : object.colours) stream << ' ' << (colour.empty() ? "-" : colour);
    return stream;
}

std::vector<DrawnObject> WhatIsDrawn(const Graph& graph, const KVX::IView* view) { return Resolver(graph, view).Run(); }

// Each id in the map is read as a decimal index, from 0, into the body's faces. With six faces, an
// entry "2" fills the third set and an entry "9" is ignored. Of two entries for one face the later
// wins, and an id that does not start with a number makes `std::stoul` throw.
std::vector<KVX::IdSet> FaceStylesOf(const KVX::IBrep& brep) {
    const KVX::SubEntityToStylesMap* own = brep.StylesMap();
    std::vector<KVX::IdSet> faces(BRK::entity_iterator<FACE>(dynamic_cast<const KVX::BRKBrep&>(brep).Body()).size());
    for (std::size_t i = 0; own != nullptr && i < own->Size(); ++i) {
        const std::size_t face = std::stoul(own->At(i).id.Str());
        if (face < faces.size()) faces[face] = own->At(i).value;
    }
    return faces;
}

// The kind must match exactly; one that does not occur gives an empty vector.
std::vector<DrawnObject> OfKind(const std::vector<DrawnObject>& objects, const std::string& kind) {
    std::vector<DrawnObject> chosen;
    std::ranges::copy_if(objects, std::back_inserter(chosen),
                         [&](const DrawnObject& object) { return object.kind == kind; });
    return chosen;
}
