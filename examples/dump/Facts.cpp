/*
 * Describes an object in a few short phrases that depend on its kind. `VisitObject` passes the
 * object on under its specific type, and overload resolution then picks the matching description.
 * Placement, colours and visibility are added afterwards for the types that offer them. Curves
 * take one more step: their data calls the describer back as a visitor. The phrases gather in the
 * describer and are moved out at the end, so each describer serves a single object.
 */
#include "dump/Facts.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "kvx/api/VisitObject.h"

namespace {

// Only a count of exactly one takes the singular: "0 children", "1 child", "2 children".
std::string Count(std::size_t count, std::string_view one, std::string_view many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

/// For the queries that write three coordinates.
template <typename Object, typename Query>
std::string TripleOf(const Object& object, Query query) {
    // Serves as three plain numbers here, for points as well as directions.
    KVX::Vector triple;
    (object.*query)(triple.x, triple.y, triple.z);
    return Triple(triple.x, triple.y, triple.z);
}

// The `Visit` overrides are private, yet the curve data can call them, because it does so through
// the base class.
class Describer final : public KVX::CurveDataVisitor {
public:
    explicit Describer(KVX::IProducer& producer) : producer_(producer) {}

    template <typename Kind>
    Phrases Run(const Kind& object) && {
        // Chosen at compile time from `Kind`, so the argument must have its specific type. Passed
        // as a plain `IObject` it would get no facts of its own.
        Describe(object);
        if constexpr (std::derived_from<Kind, KVX::ITransformable>) {
            const KVX::Matrix3d* transform = object.Transform();
            // Without a transform, or with the identity, an object stays where it is and nothing
            // is said.
            if (transform && *transform != KVX::Matrix3d()) Add(Placement(*transform));
        }
        // Tested at compile time, so that kinds without this member still compile.
        if constexpr (requires { object.Styles(); }) Add(Colors(object.Styles(), producer_));
        if constexpr (requires { object.IsVisible(); }) Add(object.IsVisible() ? "" : "hidden");
        return std::move(facts_);
    }

private:
    void Add(std::string fact) {
        // Drops empty phrases, so callers can pass on a result without testing it, as `Run` does
        // for a visible object.
        if (!fact.empty()) facts_.push_back(std::move(fact));
    }

    // The fallback for kinds without a description. A kind that derives from two unrelated
    // interfaces described below would be ambiguous and need an overload of its own.
    void Describe(const KVX::IObject& /*object*/) {}

    void Describe(const KVX::IFile& file) {
        // The path is left out when it merely repeats the label that the heading already shows.
        if (KVX::UTF16String path; IsSpecified(file.FilePath(path)) && path != file.Label()) Add(Text(path));
        if (KVX::Time time; IsSpecified(file.ModificationTime(time))) Add("saved " + time.ToString().Str());
    }

    void Describe(const KVX::IAssembly& assembly) { Add(Count(assembly.ChildCount(), "child", "children")); }

    void Describe(const KVX::IPart& part) { Add(Count(part.ChildCount(), "child", "children")); }

    void Describe(const KVX::IAssemblyFeatureOverride& feature) {
        for (const KVX::IdSet& path : feature.OccurrencePaths()) Add("replaces " + PathLabels(path, producer_));
    }

    void Describe(const KVX::IBrep& brep) {
        using Type = KVX::IBrep::ProducerGeometryTypeEnum;
        switch (brep.SrcGeomType()) {
            case Type::kSolid: Add("solid"); break;
            case Type::kSurface: Add("surface"); break;
            case Type::kWire: Add("wire"); break;
            case Type::kUnknown: break;
        }
        // The map may be missing as well as empty; neither gives a fact.
        const KVX::SubEntityToStylesMap* faces = brep.StylesMap();
        if (faces && !faces->IsEmpty()) Add(Count(faces->Size(), "styled face", "styled faces"));
    }

    void Describe(const KVX::IPolygonMesh& mesh) {
        Add(Count(mesh.VertexCount(), "vertex", "vertices"));
        Add(Count(mesh.PolygonCount(), "polygon", "polygons"));
        // One style for all polygons is not worth a phrase, so the number appears from two
        // upwards.
        if (KVX::IdSetSet sets; IsSpecified(mesh.PolygonStyles(sets)) && sets.Size() > 1) {
            Add(fmt::format("{} polygon styles", sets.Size()));
        }
    }

    void Describe(const KVX::ISketch& sketch) {
        Add(sketch.SketchType() == KVX::ISketch::SketchTypeEnum::kPlanar ? "planar" : "3D");
    }

    // The curve data picks one of the `Visit` overrides below according to its own type, and that
    // one adds the fact.
    void Describe(const KVX::ICurve& curve) { curve.CurveData()->AcceptVisitor(*this); }

    void Visit(const KVX::IConicData& conic) override {
        KVX::Vector axis;
        conic.MajorAxis(axis.x, axis.y, axis.z);
        // The length of the major axis is given as the radius: an axis of (3, 4, 0) reads "conic
        // of radius 5". For an ellipse that is the major radius, and the minor one is not
        // mentioned.
        Add(fmt::format("conic of radius {:g} about {}", axis.Length(), TripleOf(conic, &KVX::IConicData::Center)));
    }

    void Visit(const KVX::INurbsCurveData& nurbs) override {
        std::uint32_t degree = 0;
        nurbs.Degree(degree);
        Add(fmt::format("NURBS of degree {}", degree));
    }

    void Visit(const KVX::IPolyLineData& polyLine) override {
        std::uint32_t count = 0;
        polyLine.PointCount(count);
        Add("polyline of " + Count(count, "point", "points"));
    }

    void Describe(const KVX::IPoint& point) { Add("at " + Triple(point.X(), point.Y(), point.Z())); }

    void Describe(const KVX::IWorkPoint& point) { Add("at " + TripleOf(point, &KVX::IWorkPoint::Origin)); }

    void Describe(const KVX::IWorkAxis& axis) {
        // The two points are written as they come, without a length or a direction.
        Add("from " + TripleOf(axis, &KVX::IWorkAxis::Origin) + " to " + TripleOf(axis, &KVX::IWorkAxis::EndPoint));
    }

    void Describe(const KVX::IWorkPlane& plane) {
        Add("through " + TripleOf(plane, &KVX::IWorkPlane::Origin));
        Add("normal " + TripleOf(plane, &KVX::IWorkPlane::Normal));
    }

    void Describe(const KVX::IAnnotationCallout& callout) { Add(Count(callout.ElementCount(), "element", "elements")); }

    void Describe(const KVX::IView& view) {
        // An inactive view gets no word for it, just as a visible object does not.
        if (view.IsActive()) Add("active");
        Add(Count(view.MemberCount(), "member", "members"));
    }

    void Describe(const KVX::ICamera& camera) {
        const KVX::Position eye = camera.Position();
        const KVX::UnitVector direction = camera.Direction();
        Add("at " + Triple(eye.x, eye.y, eye.z));
        Add("looking along " + Triple(direction.x, direction.y, direction.z));
        // Section cameras have no overload of their own, so they are recognised here at run time
        // and get one fact more.
        if (const auto* section = dynamic_cast<const KVX::ISectionCamera*>(&camera)) {
            Add(Count(section->SectionPlaneCount(), "section plane", "section planes"));
        }
    }

    void Describe(const KVX::IRenderStyle& style) {
        // Wraps the style's own id in a set, so that its colour is worded as it is on the objects
        // that use it.
        Add(Colors({style.Id()}, producer_));
        if (double shininess = 0; IsSpecified(style.Shininess(shininess))) {
            Add(fmt::format("shininess {:g}", shininess));
        }
        // Only the presence of a font counts; which font it is does not appear.
        if (KVX::IRenderStyle::CurveStyleFontTypeEnum font{}; IsSpecified(style.CurveStyleFont(font))) Add("for lines");
    }

    KVX::IProducer& producer_;
    Phrases facts_;
};

}  // namespace

Phrases FactsOf(KVX::IObject& object, KVX::IProducer& producer) {
    Phrases facts;
    // Each call makes a fresh describer. The lambda is generic because it is compiled once for
    // each kind that the visit can pass.
    KVX::VisitObject(object, [&](const auto& kind) { facts = Describer(producer).Run(kind); });
    return facts;
}
