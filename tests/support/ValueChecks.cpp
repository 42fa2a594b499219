/*
 * Tests the numbers of one object and collects what is wrong as short phrases in a set.
 * CheckValues lets VisitObject hand over the object as its own interface, and a fresh ValueChecker
 * first tests what several kinds share, then leaves it to overload resolution on Check to pick the
 * tests for that kind. A curve takes one step more: its data calls back into a Visit overload of
 * the same checker. Findings from all these paths meet in problems_, which Run moves out at the
 * end, so a checker serves for one object.
 */
#include "support/ValueChecks.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "kvx/api/IdSetSet.h"
#include "kvx/api/VisitObject.h"

namespace {

// Is itself the curve data visitor, so that Check for a curve can pass *this to AcceptVisitor and
// the findings land in the same problems_.
class ValueChecker final : public KVX::CurveDataVisitor {
public:
    // Kind must be the specific interface, because the if constexpr tests and the choice of Check
    // are settled at compile time; handed over as a plain IObject, an object would get no checks.
    // The && allows the call only on an expiring checker, since it gives problems_ away.
    template <typename Kind>
    std::set<std::string> Run(const Kind& object) && {
        if constexpr (std::derived_from<Kind, KVX::ITransformable>) {
            // Having no transform is no problem, and the null test must come first because the
            // pointer is dereferenced for IsFinite.
            Expect(!object.Transform() || IsFinite(*object.Transform()), "the transform is not finite");
        }
        if constexpr (std::derived_from<Kind, KVX::IGeometry>) {
            Finite("a tolerance", {object.AngularTolerance(), object.LinearTolerance(), object.ParamTolerance()});
        }
        if constexpr (std::derived_from<Kind, KVX::IWorkFeature>) FiniteTriple("the origin", object, &Kind::Origin);
        Check(object);
        return std::move(problems_);
    }

private:
    void Expect(bool condition, std::string_view problem) {
        if (!condition) problems_.emplace(problem);
    }

    void Finite(std::string_view what, std::initializer_list<double> numbers) {
        // NaN and both infinities fail alike, and the message names no value: {1, NaN, inf} under
        // "a vertex" adds just "a vertex is not finite".
        if (std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); })) return;
        problems_.insert(std::string(what) + " is not finite");
    }

    template <typename Triple>
    void FiniteXyz(std::string_view what, const Triple& triple) {
        Finite(what, {triple.x, triple.y, triple.z});
    }

    void FinitePlane(std::string_view what, const KVX::Plane& plane) {
        FiniteXyz(what, plane.point);
        FiniteXyz(what, plane.normal);
    }

    template <typename Object, typename Query>
    void FiniteTriple(std::string_view what, const Object& object, Query query) {
        // The query fills x, y and z as output arguments, so one helper serves every getter of
        // that shape.
        KVX::Vector triple;
        (object.*query)(triple.x, triple.y, triple.z);
        FiniteXyz(what, triple);
    }

    template <typename Object, typename Query>
    void FiniteNumbers(std::string_view what, const Object& object, std::initializer_list<Query> queries) {
        for (const Query query : queries) {
            // Starts at 0, so a getter that leaves its argument untouched passes as finite.
            double number = 0;
            (object.*query)(number);
            Finite(what, {number});
        }
    }

    // An index equal to count is already outside: with 4 vertices, 3 passes and 4 is reported. An
    // empty index list passes whatever the count, which is why CheckPolygon tests for missing
    // vertices separately.
    void Within(std::string_view list, KVX::IPolygon::Indices indices, std::size_t count) {
        if (std::ranges::all_of(indices, [&](std::uint32_t index) { return index < count; })) return;
        problems_.insert(std::string(list) + " index is outside its list");
    }

    // Catches the kinds that match no other overload, for which Run would not compile otherwise.
    // Overloads for a more derived interface win over this one.
    void Check(const KVX::IObject& /*object*/) {}

    void Check(const KVX::IPoint& point) { Finite("the position", {point.X(), point.Y(), point.Z()}); }

    void Check(const KVX::IWorkAxis& axis) {
        FiniteTriple("the direction", axis, &KVX::IWorkAxis::Direction);
        FiniteTriple("the end point", axis, &KVX::IWorkAxis::EndPoint);
    }

    void Check(const KVX::IWorkPlane& plane) {
        FiniteTriple("the normal", plane, &KVX::IWorkPlane::Normal);
        FiniteTriple("the x direction", plane, &KVX::IWorkPlane::XDirection);
        KVX::Position first;
        KVX::Position second;
        plane.Extents(first.x, first.y, first.z, second.x, second.y, second.z);
        FiniteXyz("a corner", first);
        FiniteXyz("a corner", second);
    }

    void Check(const KVX::ICamera& camera) {
        using KVX::ICamera;
        FiniteXyz("the position", camera.Position());
        FiniteXyz("the direction", camera.Direction());
        FiniteXyz("the up vector", camera.UpVector());
        FiniteNumbers("a measure", camera, {&ICamera::TargetDistance, &ICamera::Extent5, &ICamera::Extent6});
        for (const auto query : {&ICamera::NearClippingPlane, &ICamera::FarClippingPlane}) {
            KVX::Plane plane;
            (camera.*query)(plane);
            FinitePlane("a clipping plane", plane);
        }
    }

    void Check(const KVX::ISectionCamera& camera) {
        // The cast picks the ICamera overload; without it the call would resolve to this same
        // function and never end.
        Check(static_cast<const KVX::ICamera&>(camera));
        for (std::size_t i = 0; i < camera.SectionPlaneCount(); ++i) FinitePlane("a section", camera.SectionPlane(i));
    }

    void Check(const KVX::IRenderStyle& style) {
        using KVX::IRenderStyle;
        FiniteNumbers("a factor", style,
                      {&IRenderStyle::DiffuseFactor, &IRenderStyle::AmbientFactor, &IRenderStyle::Shininess,
                       &IRenderStyle::Reflection, &IRenderStyle::Transparency});
    }

    void Check(const KVX::ICurve& curve) {
        const KVX::ICurveData* data = curve.CurveData();
        // Must leave here, since the interval query and the visitor call below both go through
        // data.
        if (!data) return Expect(false, "the curve has no data");
        KVX::Interval interval;
        data->Interval(interval);
        Finite("the interval", {interval.Start(), interval.End()});
        data->AcceptVisitor(*this);
    }

    // Six queries share one label, so a conic with several bad values still yields a single
    // problem.
    void Visit(const KVX::IConicData& conic) override {
        using KVX::IConicData;
        for (const auto query : {&IConicData::Center, &IConicData::Normal, &IConicData::MajorAxis,
                                 &IConicData::StartPoint, &IConicData::EndPoint}) {
            FiniteTriple("the conic", conic, query);
        }
        FiniteNumbers("the conic", conic, {&IConicData::Ratio});
    }

    void Visit(const KVX::INurbsCurveData& nurbs) override {
        std::uint32_t count = 0;
        nurbs.KnotCount(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            double knot = 0;
            nurbs.Knot(i, knot);
            Finite("a knot", {knot});
        }
        nurbs.ControlPointCount(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            KVX::Position point;
            double weight = 0;
            nurbs.ControlPoint(i, point.x, point.y, point.z, weight);
            // The weight goes in with the coordinates, so a bad weight alone is also reported as a
            // control point.
            Finite("a control point", {point.x, point.y, point.z, weight});
        }
    }

    void Visit(const KVX::IPolyLineData& polyLine) override {
        std::uint32_t count = 0;
        polyLine.PointCount(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            KVX::Position point;
            polyLine.Point(i, point.x, point.y, point.z);
            FiniteXyz("a point", point);
        }
    }

    void Check(const KVX::IPolygonMesh& mesh) {
        for (std::uint32_t i = 0; i < mesh.VertexCount(); ++i) FiniteXyz("a vertex", mesh.VertexAt(i));
        for (std::uint32_t i = 0; i < mesh.VertexNormalCount(); ++i) FiniteXyz("a normal", mesh.VertexNormalAt(i));
        for (std::uint32_t i = 0; i < mesh.VertexTextureSetCount(); ++i) CheckTextureSet(*mesh.VertexTextureSetAt(i));

        KVX::IdSetSet polygonStyles;
        KVX::IdSetSet vertexStyles;
        mesh.PolygonStyles(polygonStyles);
        mesh.VertexStyles(vertexStyles);
        for (std::uint32_t i = 0; i < mesh.PolygonCount(); ++i) {
            std::unique_ptr<KVX::IPolygon> polygon;
            // One missing polygon ends the check of the mesh, and the polygons after it are not
            // looked at. The pointer is tested beside the status because it is dereferenced next.
            if (!IsSpecified(mesh.PolygonAt(i, polygon)) || !polygon) return Expect(false, "a polygon is missing");
            CheckPolygon(mesh, *polygon);
            // Style indices of vertices are ignored if the mesh lists no vertex styles. A
            // specified polygon style is tested even against an empty list, where any index is
            // outside.
            if (!vertexStyles.IsEmpty()) Within("a vertex style", polygon->StyleIndices(), vertexStyles.Size());
            if (std::uint32_t style = 0; IsSpecified(mesh.PolygonStyleAt(i, style))) {
                // Views the single number as a list of one, the form Within takes.
                Within("a polygon style", {&style, 1}, polygonStyles.Size());
            }
        }
    }

    void CheckTextureSet(const KVX::ITextureVertexSet& set) {
        for (std::uint32_t i = 0; i < set.VertexCount(); ++i) {
            KVX::MeshTextureVertex2D vertex;
            set.VertexAt(i, vertex);
            Finite("a texture vertex", {vertex.u, vertex.v});
        }
    }

    void CheckPolygon(const KVX::IPolygonMesh& mesh, const KVX::IPolygon& polygon) {
        Expect(!polygon.VertexIndices().empty(), "a polygon has no vertices");
        Within("a vertex", polygon.VertexIndices(), mesh.VertexCount());
        // A polygon may carry normal indices although the mesh has no normals; they are then not
        // tested.
        if (mesh.VertexNormalCount() > 0) Within("a normal", polygon.NormalIndices(), mesh.VertexNormalCount());

        if (mesh.VertexTextureSetCount() == 0) return;
        const std::uint32_t set = polygon.TextureSetIndex();
        // Leaves before the index is used to fetch a set. A set that exists but has no vertices is
        // passed over below.
        if (set >= mesh.VertexTextureSetCount()) return Expect(false, "a texture set index is outside its list");
        const std::uint32_t count = mesh.VertexTextureSetAt(set)->VertexCount();
        if (count > 0) Within("a texture", polygon.TextureIndices(), count);
    }

    // Being a set, it keeps a repeated problem once and hands the problems out in sorted order.
    std::set<std::string> problems_;
};

}  // namespace

std::set<std::string> CheckValues(KVX::IObject& object) {
    std::set<std::string> problems;
    // The auto parameter keeps the static type of the visited interface, which Run depends on. The
    // result stays empty if the callback is not called.
    KVX::VisitObject(object, [&](const auto& kind) { problems = ValueChecker().Run(kind); });
    return problems;
}

bool IsFinite(const KVX::Matrix3d& matrix) {
    return std::ranges::all_of(matrix.Elements(), [](const auto& row) {
        return std::ranges::all_of(row, [](double element) { return std::isfinite(element); });
    });
}
