/*
 * Runs CheckGraph against a small in-memory graph and Measure against a single tetrahedron. The
 * structs below implement the KVX interfaces with public fields, so a test can damage one detail
 * by plain assignment. Producer wires them into a sound graph and serves them by id from an
 * ObjectCollector. The tests first pin down the walk over the sound graph, then break a fresh copy
 * for each case and look for the expected text.
 */
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "kvx/api/ObjectCollector.h"
#include "kvx/api/VisitObject.h"
#include "support/GraphChecker.h"
#include "support/MeshMeasures.h"

namespace {

using namespace KVX;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Supplies the two members that the interfaces share. The id stays writable, so a test can make an
// object report another id than the one it was added under.
template <typename Interface>
struct Named : Interface {
    UTF8String Id() const override { return id; }
    UTF16String Label() const override { return {}; }

    UTF8String id;
};

struct File : Named<IFile> {
    std::size_t ChildCount() const override { return 1; }
    FileChildId ChildId(std::size_t /*index*/) const override { return child; }
    bool IsRoot() const override { return true; }
    IsValueSpecifiedEnum FilePath(UTF16String& /*path*/) const override { return kNotSpecified; }
    IsValueSpecifiedEnum ModificationTime(Time& /*time*/) const override { return kNotSpecified; }

    FileChildId child;
};

struct Assembly : Named<IAssembly> {
    const KVX::FileProperties* FileProperties() override { return nullptr; }
    IsValueSpecifiedEnum AngleUnit(UnitTypeEnum& /*unit*/) const override { return kNotSpecified; }
    IdSet CameraSet() const override { return cameras; }
    std::size_t ChildCount() const override { return children.size(); }
    AssemblyChildId Child(std::size_t index) const override { return children.at(index); }
    std::size_t VisibilityOverrideCount() const override { return hidden.size() + shown.size(); }
    void VisibilityOverride(std::size_t index, IdSet& path, bool& visible) const override {
        // Numbers the hidden paths first and the shown ones after them. With two hidden paths and
        // one shown, index 1 gives hidden[1] and index 2 gives shown[0] with visible set to true.
        visible = index >= hidden.size();
        path = visible ? shown.at(index - hidden.size()) : hidden[index];
    }
    std::size_t StyleOverrideCount() const override { return 0; }
    void StyleOverride(std::size_t /*index*/, IdSet& /*path*/, IdSet& /*styles*/) const override {}

    std::vector<AssemblyChildId> children;
    std::vector<IdSet> hidden;
    std::vector<IdSet> shown;
    IdSet cameras;
};

struct Part : Named<IPart> {
    const KVX::FileProperties* FileProperties() override { return nullptr; }
    IsValueSpecifiedEnum AngleUnit(UnitTypeEnum& /*unit*/) const override { return kNotSpecified; }
    std::size_t ChildCount() const override { return 0; }
    // Has no valid index, as ChildCount is 0, so any call is an error and throws.
    PartChildId Child(std::size_t index) override { throw std::out_of_range(std::to_string(index)); }
};

struct Instance : Named<IInstance> {
    const Matrix3d* Transform() const override { return &transform; }
    InstanceChildId ChildId() const override { return child; }
    bool IsVisible() const override { return true; }
    bool IsNetVisible() const override { return true; }
    IdSet Styles() const override { return styles; }
    IdSet NetStyles() const override { return {}; }
    IsValueSpecifiedEnum AngleUnit(UnitTypeEnum& /*unit*/) const override { return kNotSpecified; }

    InstanceChildId child;
    Matrix3d transform;
    IdSet styles;
};

/// The corner of the unit cube, without normals.
struct Tetrahedron : Named<IPolygonMesh> {
    double AngularTolerance() const override { return 0; }
    double LinearTolerance() const override { return 0; }
    double ParamTolerance() const override { return 0; }
    std::uint32_t VertexCount() const override { return 4; }
    PolygonVertex VertexAt(std::uint32_t index) const override { return vertices.at(index); }
    std::uint32_t VertexNormalCount() const override { return normalCount; }
    Normal VertexNormalAt(std::uint32_t /*index*/) const override { return {}; }
    std::uint32_t PolygonCount() const override { return static_cast<std::uint32_t>(triangles.size()); }
    IsValueSpecifiedEnum PolygonAt(std::uint32_t index, std::unique_ptr<IPolygon>& polygon) const override {
        // Builds a new triangle at each call, so a change to triangles shows up in the next read.
        // The vertex indices double as normal indices, which goes unnoticed while normalCount is 0
        // and lets a test provoke a bad normal index by raising it.
        auto triangle = PolygonFactory::Create(3);
        triangle->SetVertexIndices(triangles.at(index));
        triangle->SetNormalIndices(triangles.at(index));
        polygon = std::move(triangle);
        return kSpecified;
    }

    std::array<PolygonVertex, 4> vertices{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // Each triangle turns so that its normal points outward, and neighbours run along their common
    // edge in opposite directions: {0, 2, 1} goes from 1 to 0, {0, 1, 3} from 0 to 1.
    std::vector<std::array<std::uint32_t, 3>> triangles{{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    std::uint32_t normalCount = 0;
};

/// A sound graph for tests to break: two instances of one assembly that holds a mesh.
struct Producer : IProducer {
    // The members already exist here, with their ids set, so the child ids can be made from the
    // objects themselves.
    Producer() {
        file.child = FileChildId(top);
        top.children = {AssemblyChildId(left), AssemblyChildId(right)};
        // A path names the instances on the way and then the body, but not the assembly between
        // them: "right" leads to sub, where "mesh" is found.
        top.hidden = {{"left"}, {"right", "mesh"}};
        left.child = right.child = InstanceChildId(sub);
        left.styles = {"red"};
        sub.children = {AssemblyChildId(mesh)};
    }

    // Passes ownership to the collector and returns a reference for later changes, which must not
    // be used once the object is disposed of. The id is set before AddObject, as the collector
    // gets nothing else to file the object under.
    template <typename T>
    T& Add(const char* id) {
        auto object = std::make_unique<T>();
        T& added = *object;
        added.id = id;
        objects.AddObject(std::move(object));
        return added;
    }

    RootId RootObjectId() const override { return RootId(file); }
    IObject* Load(const UTF8String& id) override { return objects.QueryObject(id); }
    void Dispose(const UTF8String& id) override { objects.Dispose(id); }
    void BeginProcess(const IdSet& /*typeIds*/, const FilterOptions* /*filter*/,
                      const EventManager* /*events*/) override {}
    void EndProcess() override {}

    // Must be declared before the references below: members are initialized in order of
    // declaration, and each Add call stores into this collector.
    ObjectCollector objects;
    File& file = Add<File>("file");
    Assembly& top = Add<Assembly>("top");
    Assembly& sub = Add<Assembly>("sub");
    Instance& left = Add<Instance>("left");
    Instance& right = Add<Instance>("right");
    Tetrahedron& mesh = Add<Tetrahedron>("mesh");
    Named<IRenderStyle>& red = Add<Named<IRenderStyle>>("red");
};

TEST(GraphChecker, MeetsEveryObjectOfASoundGraphOnce) {
    Producer producer;

    const GraphWalk walk = CheckGraph(producer, {.breps = true});

    EXPECT_THAT(walk.problems, IsEmpty());
    // The walk goes depth first, with the child of an instance before its styles. Both instances
    // lead to sub, yet sub and mesh appear once, under left.
    EXPECT_THAT(walk.ids, ElementsAre("file", "top", "left", "sub", "mesh", "red", "right"));
}

TEST(GraphChecker, NamesWhatIsBroken) {
    const std::vector<std::pair<const char*, std::function<void(Producer&)>>> cases{
        {R"(sub: child "mesh" does not load)", [](Producer& p) { p.Dispose("mesh"); }},
        {R"(left: style "red" does not load)", [](Producer& p) { p.Dispose("red"); }},
        {R"(left: style "mesh" is a mesh)", [](Producer& p) { p.left.styles = {"mesh"}; }},
        {R"(sub: camera "eye" does not load)", [](Producer& p) { p.sub.cameras = {"eye"}; }},
        {R"(mesh: calls itself "other")", [](Producer& p) { p.mesh.id = "other"; }},
        {"mesh: is the id of two children",
         [](Producer& p) { p.top.children.emplace_back(p.Add<Tetrahedron>("mesh")); }},
        {"top: contains itself", [](Producer& p) { p.right.child = InstanceChildId(p.top); }},
        {"top: an override path is empty", [](Producer& p) { p.top.hidden = {{}}; }},
        {R"(top: override path step "gone" does not load)",
         [](Producer& p) {
             // The first step already fails to load, so the valid "mesh" after it does not help.
             p.top.hidden = {{"gone", "mesh"}};
         }},
        {R"(top: override path step "right" is not in "sub")",
         [](Producer& p) {
             // Both ids load, but "left" leads into sub, whose only child is the mesh; "right"
             // belongs to top.
             p.top.hidden = {{"left", "right"}};
         }},
        {"mesh: a vertex index is outside its list", [](Producer& p) { p.mesh.triangles[3][2] = 4; }},
        {"mesh: a normal index is outside its list", [](Producer& p) { p.mesh.normalCount = 3; }},
        {"mesh: a vertex is not finite", [](Producer& p) { p.mesh.vertices[2].y = kNaN; }},
        {"right: the transform is not finite",
         [](Producer& p) { p.right.transform = Matrix3d(Transf{.scale = kNaN}); }},
    };
    for (const auto& [problem, breakGraph] : cases) {
        // A new graph for each case keeps the damage from adding up. Contains is enough because
        // one break may cause more than one problem, as a disposed mesh is both a child and a step
        // in an override path.
        Producer producer;
        breakGraph(producer);
        EXPECT_THAT(CheckGraph(producer, {.breps = true}).problems, Contains(problem));
    }
}

TEST(GraphChecker, ExpectsTheBodyOfAPathOnlyWhereBrepsAreDelivered) {
    Producer producer;
    // "left" is a real instance, so only the last step, the body, is in question.
    producer.top.hidden = {{"left", "body"}};

    EXPECT_THAT(CheckGraph(producer, {}).problems, IsEmpty());
    EXPECT_THAT(CheckGraph(producer, {.breps = true}).problems,
                ElementsAre(R"(top: overridden body "body" does not load)"));
    // Beside B-reps, meshes may stand for a body of a part that has none, and be hidden; but nothing is shown by a
    // missing id, an assembly has no such bodies, and a part has none with another's id.
    auto& lower = producer.Add<Instance>("lower");
    lower.child = InstanceChildId(producer.Add<Part>("part"));
    producer.top.children.emplace_back(lower);
    producer.top.hidden = {{"lower", "part/1"}};
    EXPECT_THAT(CheckGraph(producer, {.breps = true, .meshes = true}).problems, IsEmpty());
    // Only the first path is acceptable. "sub/1" is reached through an assembly, and "top/1" does
    // not carry the id of the part that "lower" leads to.
    producer.top.hidden = {{"lower", "part/1"}, {"left", "sub/1"}, {"lower", "top/1"}};
    producer.top.shown = {{"lower", "part/2"}};
    // The order follows the numbering of the overrides: the hidden paths come first, so "part/2",
    // the only shown one, is last.
    EXPECT_THAT(
        CheckGraph(producer, {.breps = true, .meshes = true}).problems,
        ElementsAre(R"(top: overridden body "sub/1" does not load)", R"(top: overridden body "top/1" does not load)",
                    R"(top: overridden body "part/2" does not load)"));
}

TEST(MeshMeasures, TellsAClosedMeshFromAnOpenOrMisturnedOne) {
    Tetrahedron mesh;
    EXPECT_TRUE(Measure(mesh).closed);
    // The volume is a third of the base 1/2 times the height 1. The area is three right triangles
    // of 1/2 each plus the slanted face of sqrt(3)/2, about 0.8660254.
    EXPECT_NEAR(Measure(mesh).volume, 1.0 / 6, 1e-12);
    EXPECT_NEAR(Measure(mesh).area, 2.3660254, 1e-7);

    // The same triangle turned over: no edge is left unshared, but its three edges now run the
    // same way as in their neighbours.
    mesh.triangles.back() = {1, 3, 2};
    EXPECT_FALSE(Measure(mesh).closed);
    // Without the fourth triangle, the edges between vertices 1, 2 and 3 belong to one triangle
    // each.
    mesh.triangles.pop_back();
    EXPECT_FALSE(Measure(mesh).closed);
}

}  // namespace
