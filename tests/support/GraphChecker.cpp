/*
 * Walks a producer's graph from the root file and lists what is broken in it. The walk has two
 * phases over shared state: Enter recursively loads each object and records its id, address and
 * children, and only then does Check visit the recorded ids and follow what each object refers to.
 * References that fail to resolve become lines of text through Require and Report, so one run
 * collects many problems. Objects found while following references are not added to the walk.
 */
#include "support/GraphChecker.h"

#include <cstddef>
#include <string_view>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "kvx/api/IOverridingTransformation.h"
#include "kvx/api/ObjectIdUtil.h"
#include "kvx/api/ObjectUtil.h"
#include "kvx/api/VisitObject.h"
#include "support/SemanticModel.h"
#include "support/ValueChecks.h"

namespace {

using KVX::IdSet;
using KVX::IObject;
using KVX::UTF8String;
namespace ObjectUtil = KVX::ObjectUtil;

// A null object is of no kind, because dynamic_cast of null gives null. Callers rely on this to
// pass in the result of Load directly.
template <typename Kind>
bool Is(const IObject* object) {
    return dynamic_cast<const Kind*>(object) != nullptr;
}

/// Any other child has one parent, so meeting its id twice means that two objects have it.
bool MayBeShared(const IObject& parent, const IObject& child) {
    return Is<KVX::IInstance>(&parent) || (Is<KVX::IAnnotationCallout>(&parent) && Is<KVX::IWorkPlane>(&child));
}

// Good for one run: Run is callable only on an rvalue because it moves the collected walk out.
class Checker {
public:
    Checker(KVX::IProducer& producer, BodyForms forms) : producer_(producer), forms_(forms) {}

    GraphWalk Run() && {
        const UTF8String rootId = producer_.RootObjectId().Id();
        // A root that does not load, or is not a file, leaves one problem and an empty walk, so
        // the loop below has nothing to check.
        if (auto* root = Require<KVX::IFile>(rootId, rootId, "root")) Enter(rootId, *root);

        // Views gain members and paths come true while other objects are built, so nothing is judged earlier.
        for (const UTF8String& id : walk_.ids) Check(id, *met_.at(id));
        return std::move(walk_);
    }

private:
    void Report(const UTF8String& id, std::string_view problem) {
        walk_.problems.push_back(fmt::format("{}: {}", id.Str(), problem));
    }

    // Loads `id` and returns it as a `Kind`, or reports and returns null. The report is filed
    // under `owner`, the object that holds the reference, and tells an id that does not load from
    // one that loads as another kind.
    template <typename Kind>
    Kind* Require(const UTF8String& owner, const UTF8String& id, std::string_view role) {
        IObject* object = producer_.Load(id);
        auto* kind = dynamic_cast<Kind*>(object);
        if (!kind) {
            const std::string what = object ? fmt::format("is a {}", ObjectUtil::KindName(*object)) : "does not load";
            Report(owner, fmt::format("{} \"{}\" {}", role, id.Str(), what));
        }
        return kind;
    }

    // Callers enter an id only when met_ lacks it, which is why it can be added to the list
    // without a uniqueness check. It is recorded before its children are visited, so that a cycle
    // leading back here finds it already met.
    void Enter(const UTF8String& id, IObject& object) {
        met_.emplace(id, &object);
        walk_.ids.AddWithoutUniquenessCheck(id);

        ancestors_.insert(&object);
        // The reference stays valid while the recursion adds entries to the map, since rehashing
        // an unordered_map does not move its elements.
        const IdSet& children = walk_.children[id] = ObjectUtil::ChildIds(object);
        for (const UTF8String& childId : children) EnterChild(id, object, childId);
        // Only containment counts as ancestry, so the object leaves the set before its views,
        // cameras, styles and textures are entered.
        ancestors_.erase(&object);

        if (const auto* sets = dynamic_cast<const KVX::IAttributeSets*>(&object)) {
            EnterShared<KVX::IView>(id, sets->ViewSet(), "view");
            EnterShared<KVX::ICamera>(id, sets->CameraSet(), "camera");
        }
        EnterShared<KVX::IRenderStyle>(id, ObjectUtil::StyleIds(object), "style");
        EnterShared<KVX::ITexture>(id, ObjectUtil::TextureIds(object), "texture");
    }

    // An id met before is judged in a fixed order. The cycle test precedes MayBeShared, as an
    // instance may share its child and would otherwise excuse an assembly that contains itself
    // through that instance.
    void EnterChild(const UTF8String& parentId, const IObject& parent, const UTF8String& id) {
        IObject* child = Is<KVX::IView>(&parent) ? Require<KVX::ICamera>(parentId, id, "camera")
                                                 : Require<IObject>(parentId, id, "child");
        if (!child) return;
        if (!met_.contains(id)) {
            Enter(id, *child);
        } else if (ancestors_.contains(child)) {
            Report(id, "contains itself");
        } else if (!MayBeShared(parent, *child)) {
            Report(id, "is the id of two children");
        }
    }

    // Meeting such an object again is normal and not reported. Require still runs for each use, so
    // a wrong kind is reported for every owner that names it.
    template <typename Kind>
    void EnterShared(const UTF8String& owner, const IdSet& ids, std::string_view role) {
        for (const UTF8String& id : ids) {
            auto* object = Require<Kind>(owner, id, role);
            if (object && !met_.contains(id)) Enter(id, *object);
        }
    }

    void Check(const UTF8String& id, IObject& object) {
        // The producer must hand out the same address as during the walk. On a mismatch nothing is
        // read through `object`.
        if (producer_.Load(id) != &object) return Report(id, "has become the id of another object");
        if (object.Id() != id) Report(id, fmt::format("calls itself \"{}\"", object.Id().Str()));
        for (const std::string& problem : CheckValues(object)) Report(id, problem);
        // The visitor passes the object as its concrete kind, so overload resolution picks the
        // matching CheckReferences; kinds without an overload of their own fall to the one for
        // IObject, which does nothing.
        KVX::VisitObject(object, [&](auto& kind) { CheckReferences(id, kind); });
    }

    void CheckReferences(const UTF8String& /*id*/, const IObject& /*object*/) {}

    void CheckReferences(const UTF8String& id, const KVX::IView& view) {
        for (std::size_t i = 0; i < view.MemberCount(); ++i) {
            for (const UTF8String& member : view.Member(i)) Require<IObject>(id, member, "member");
        }
    }

    // All callouts of the part go into one model before it is judged, since a record may refer to
    // an object in another callout's record.
    void CheckReferences(const UTF8String& id, const KVX::IPart& /*part*/) {
        SemanticModel semantics;
        for (const UTF8String& child : walk_.children[id]) {
            if (auto* callout = dynamic_cast<KVX::IAnnotationCallout*>(producer_.Load(child))) semantics.Add(*callout);
        }
        for (const std::string& problem : semantics.Problems()) Report(id, problem);
        if (!forms_.breps) return;
        for (const UTF8String& target : semantics.TargetedObjectIds()) Require<IObject>(id, target, "semantic target");
    }

    void CheckReferences(const UTF8String& id, const KVX::IAssembly& assembly) {
        for (std::size_t i = 0; i < assembly.VisibilityOverrideCount(); ++i) {
            IdSet path;
            bool visible = false;
            assembly.VisibilityOverride(i, path, visible);
            CheckPath(id, path, /*hides=*/!visible);
        }
        for (const IdSet& path : OtherOverridePaths(id, assembly)) CheckPath(id, path, /*hides=*/false);
    }

    // Gathers the paths of style, transform and feature overrides. Each path is filled in place in
    // the element that emplace_back has just added.
    std::vector<IdSet> OtherOverridePaths(const UTF8String& id, const KVX::IAssembly& assembly) {
        std::vector<IdSet> paths;
        for (std::size_t i = 0; i < assembly.StyleOverrideCount(); ++i) {
            IdSet styles;
            assembly.StyleOverride(i, paths.emplace_back(), styles);
        }
        const auto* moving = dynamic_cast<const KVX::IOverridingTransformation*>(&assembly);
        // An assembly that cannot override transforms leaves `moving` null, which ends the loop
        // before its first round.
        for (std::size_t i = 0; moving && i < moving->TransformOverrideCount(); ++i) {
            KVX::Matrix3d transform;
            moving->TransformOverride(i, paths.emplace_back(), transform);
            if (!IsFinite(transform)) Report(id, "a transform override is not finite");
        }
        for (const UTF8String& child : walk_.children[id]) {
            if (const auto* feature = dynamic_cast<const KVX::IAssemblyFeatureOverride*>(producer_.Load(child))) {
                for (const IdSet& path : feature->OccurrencePaths()) paths.push_back(path);
            }
        }
        return paths;
    }

    // Follows the path down from the assembly. For {i1, i2, b}, i1 must be a child of the
    // assembly, i2 a child of the component that i1 places, and b, being last and no instance,
    // must be a body. A path may also end at an instance. The first bad step ends the check, as
    // the later ones have no component to be looked up in.
    void CheckPath(const UTF8String& assemblyId, const IdSet& path, bool hides) {
        if (path.IsEmpty()) return Report(assemblyId, "an override path is empty");
        UTF8String component = assemblyId;
        for (std::size_t i = 0; i < path.Size(); ++i) {
            const UTF8String& step = path.At(i);
            if (i + 1 == path.Size() && !Is<KVX::IInstance>(producer_.Load(step))) {
                // A body that a part gives as a mesh alone has no B-rep for the path to name, and is still hidden.
                const bool meshedOnly =
                    hides && forms_.meshes && producer_.Load(step) == nullptr && IsBodyIdOfPart(step, component);
                if (forms_.breps && !meshedOnly) Require<KVX::IGeometry>(assemblyId, step, "overridden body");
                return;
            }
            const auto* instance = Require<KVX::IInstance>(assemblyId, step, "override path step");
            if (!instance) return;
            if (!walk_.children[component].Contains(step)) {
                return Report(assemblyId,
                              fmt::format("override path step \"{}\" is not in \"{}\"", step.Str(), component.Str()));
            }
            component = ComponentOf(*instance);
        }
    }

    /// Whether `id` is composed as that of a body of the part `component`.
    bool IsBodyIdOfPart(const UTF8String& id, const UTF8String& component) {
        // Only the beginning of the id is compared; the rest of it is not examined.
        const UTF8String prefix = KVX::ObjectIdUtil::ComposeTripleSegmentId(component, UTF8String());
        return Is<KVX::IPart>(producer_.Load(component)) && id.Str().starts_with(prefix.Str());
    }

    // An instance may place a file instead of a component. The component is then the file's first
    // child; a file without children stands for itself, and the next step is not found in it.
    UTF8String ComponentOf(const KVX::IInstance& instance) {
        const UTF8String child = instance.ChildId().Id();
        const IdSet& content = walk_.children[child];
        return Is<KVX::IFile>(producer_.Load(child)) && !content.IsEmpty() ? content.At(0) : child;
    }

    KVX::IProducer& producer_;
    BodyForms forms_;
    GraphWalk walk_;
    // Each id with the object it gave when first entered, against which Check compares a later
    // load.
    std::unordered_map<UTF8String, IObject*> met_;
    // The objects whose children are being entered at the moment, from the root downwards.
    std::unordered_set<const IObject*> ancestors_;
};

}  // namespace

GraphWalk CheckGraph(KVX::IProducer& producer, BodyForms forms) { return Checker(producer, forms).Run(); }
