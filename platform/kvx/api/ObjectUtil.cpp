/*
 * Answers questions about an object whose kind is known only at run time. For names, children and
 * styles, `VisitObject` hands the object to a generic lambda as its own interface, and overload
 * resolution or `if constexpr` then picks the code for that kind. Textures are found by
 * `dynamic_cast` instead. The results are lists of ids, and nothing here loads the objects that
 * they name.
 */
#include "kvx/api/ObjectUtil.h"

#include <concepts>
#include <cstddef>
#include <utility>

#include "kvx/api/IdSetSet.h"
#include "kvx/api/VisitObject.h"

namespace KVX::ObjectUtil {
namespace {

// There is no overload for `IObject`, so visiting a kind that matches none of these fails to
// compile instead of yielding an empty name.
std::string_view NameOf(const IFile& /*file*/) { return "file"; }
std::string_view NameOf(const IAssembly& /*assembly*/) { return "assembly"; }
std::string_view NameOf(const IInstance& /*instance*/) { return "instance"; }
std::string_view NameOf(const IAssemblyFeatureOverride& /*feature*/) { return "feature-override"; }
std::string_view NameOf(const IPart& /*part*/) { return "part"; }
std::string_view NameOf(const IBrep& /*brep*/) { return "brep"; }
std::string_view NameOf(const IGeometricSet& /*set*/) { return "geometric-set"; }
std::string_view NameOf(const IPolygonMesh& /*mesh*/) { return "mesh"; }
std::string_view NameOf(const ISketch& /*sketch*/) { return "sketch"; }
std::string_view NameOf(const ICurve& /*curve*/) { return "curve"; }
std::string_view NameOf(const IPoint& /*point*/) { return "point"; }
std::string_view NameOf(const IWorkPlane& /*plane*/) { return "work-plane"; }
std::string_view NameOf(const IWorkAxis& /*axis*/) { return "work-axis"; }
std::string_view NameOf(const IWorkPoint& /*point*/) { return "work-point"; }
std::string_view NameOf(const IAnnotationCallout& /*callout*/) { return "callout"; }
std::string_view NameOf(const IAnnotationCalloutElement& /*element*/) { return "element"; }
std::string_view NameOf(const IView& /*view*/) { return "view"; }
std::string_view NameOf(const ICamera& /*camera*/) { return "camera"; }
std::string_view NameOf(const IRenderStyle& /*style*/) { return "style"; }
std::string_view NameOf(const ITexture& /*texture*/) { return "texture"; }

// Keeps duplicates, so that a position in the result equals the child's index in the parent.
template <typename Parent, typename ChildAt>
IdSet Indexed(Parent& parent, std::size_t count, ChildAt childAt) {
    IdSet ids;
    for (std::size_t i = 0; i < count; ++i) ids.AddWithoutUniquenessCheck((parent.*childAt)(i).Id());
    return ids;
}

// Chosen for a kind without an overload of its own. A new kind that has children needs one, or it
// passes for a leaf without any compile error.
IdSet ChildrenOf(IObject& /*leaf*/) { return {}; }
IdSet ChildrenOf(IFile& file) { return Indexed(file, file.ChildCount(), &IFile::ChildId); }
IdSet ChildrenOf(IAssembly& assembly) { return Indexed(assembly, assembly.ChildCount(), &IAssembly::Child); }
IdSet ChildrenOf(IInstance& instance) { return {instance.ChildId().Id()}; }
IdSet ChildrenOf(IPart& part) { return Indexed(part, part.ChildCount(), &IPart::Child); }
IdSet ChildrenOf(IGeometricSet& set) { return Indexed(set, set.ChildCount(), &IGeometricSet::ChildId); }
// The members that the view shows or hides are not among its children.
IdSet ChildrenOf(IView& view) { return view.Cameras(); }

IdSet ChildrenOf(IAssemblyFeatureOverride& feature) {
    return Indexed(feature, feature.BodyCount(), &IAssemblyFeatureOverride::Body);
}

IdSet ChildrenOf(IAnnotationCalloutElement& element) {
    return Indexed(element, element.ChildCount(), &IAnnotationCalloutElement::ChildAt);
}

// Curves come first, then points: with 3 curves, the first point is at position 3.
IdSet ChildrenOf(ISketch& sketch) {
    IdSet ids = sketch.Curves();
    ids.Append(sketch.Points());
    return ids;
}

IdSet ChildrenOf(IAnnotationCallout& callout) {
    IdSet ids = Indexed(callout, callout.ElementCount(), &IAnnotationCallout::ElementAt);
    // The plane, when there is one, follows the elements, so it is the last id.
    if (UTF8String plane; callout.AnnotationPlaneId(plane)) ids.AddWithoutUniquenessCheck(std::move(plane));
    return ids;
}

// Keeps the order of first appearance: adding {b, c} to {a, b} gives {a, b, c}.
void AddAll(IdSet& ids, const IdSet& more) {
    for (const UTF8String& id : more) ids.AddWithUniquenessCheck(id);
}

// The fallback for kinds whose parts carry no styles; the overloads below are closer matches for
// their own kinds.
void AddStylesOfParts(IdSet& /*ids*/, const IObject& /*whole*/) {}

void AddStylesOfParts(IdSet& ids, const IAssembly& assembly) {
    for (std::size_t i = 0; i < assembly.StyleOverrideCount(); ++i) {
        // The query fills both lists, but only the styles matter here. Both start afresh for each
        // override.
        IdSet path;
        IdSet styles;
        assembly.StyleOverride(i, path, styles);
        AddAll(ids, styles);
    }
}

void AddStylesOfParts(IdSet& ids, const IPolygonMesh& mesh) {
    // Polygon and vertex styles are optional independently, so a missing one must not end the
    // loop.
    for (const auto query : {&IPolygonMesh::PolygonStyles, &IPolygonMesh::VertexStyles}) {
        IdSetSet sets;
        if (!IsSpecified((mesh.*query)(sets))) continue;
        for (const IdSet& styles : sets) AddAll(ids, styles);
    }
}

void AddStylesOfParts(IdSet& ids, const IView& view) {
    for (std::size_t i = 0; i < view.MemberCount(); ++i) AddAll(ids, view.MemberStyles(i));
}

// Each source is tested at compile time against the interface `Kind`, not the object's run-time
// class. As `object` is const, a `Styles()` or `NetStyles()` that is not const would be left out
// without an error. Sources overlap freely, because `AddAll` drops repeats.
template <typename Kind>
IdSet StylesOf(const Kind& object) {
    IdSet ids;
    if constexpr (std::derived_from<Kind, IAttributeSets>) AddAll(ids, object.StyleSet());
    if constexpr (requires { object.Styles(); }) AddAll(ids, object.Styles());
    if constexpr (requires { object.NetStyles(); }) AddAll(ids, object.NetStyles());
    if constexpr (std::derived_from<Kind, ISubEntityStyles>) {
        if (const SubEntityToStylesMap* map = object.StylesMap()) {
            for (const auto& entry : *map) AddAll(ids, entry.value);
        }
    }
    AddStylesOfParts(ids, object);
    return ids;
}

}  // namespace

std::string_view KindName(IObject& object) {
    // The names are string literals, so the view stays valid after the object is gone.
    std::string_view name;
    VisitObject(object, [&](const auto& kind) { name = NameOf(kind); });
    return name;
}

IdSet ChildIds(IObject& object) {
    IdSet ids;
    // `kind` must not be const here, since queries such as `ISketch::Curves()` are not.
    VisitObject(object, [&](auto& kind) { ids = ChildrenOf(kind); });
    return ids;
}

IdSet StyleIds(IObject& object) {
    IdSet ids;
    VisitObject(object, [&](const auto& kind) { ids = StylesOf(kind); });
    return ids;
}

IdSet TextureIds(IObject& object) {
    // An object with attribute sets answers with its texture set unchanged, and the style queries
    // below are not reached.
    if (const auto* sets = dynamic_cast<const IAttributeSets*>(&object)) return sets->TextureSet();
    IdSet ids;
    if (const auto* style = dynamic_cast<const IRenderStyle*>(&object)) {
        for (const auto query : {&IRenderStyle::DiffuseTexture, &IRenderStyle::BumpMap, &IRenderStyle::CutoutTexture}) {
            // A texture that serves two queries, say diffuse and cutout, is listed once, at its
            // first place.
            if (UTF8String id; IsSpecified((style->*query)(id))) ids.AddWithUniquenessCheck(std::move(id));
        }
    }
    return ids;
}

}  // namespace KVX::ObjectUtil
