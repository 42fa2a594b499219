/*
 * Lets a caller handle an object of unknown kind with one callable instead of a visitor class of
 * its own. `VisitObject` wraps the callable in a short-lived visitor, the object's `AcceptVisitor`
 * calls back the overload for its kind, and that overload passes the typed reference on.
 */
#pragma once

#include "kvx/api/IAnnotationCallout.h"
#include "kvx/api/IAssembly.h"
#include "kvx/api/IAssemblyFeatureOverride.h"
#include "kvx/api/IBrep.h"
#include "kvx/api/ICamera.h"
#include "kvx/api/ICurve.h"
#include "kvx/api/IFile.h"
#include "kvx/api/IGeometricSet.h"
#include "kvx/api/IInstance.h"
#include "kvx/api/IPart.h"
#include "kvx/api/IPoint.h"
#include "kvx/api/IPolygonMesh.h"
#include "kvx/api/IRenderStyle.h"
#include "kvx/api/ISketch.h"
#include "kvx/api/ITexture.h"
#include "kvx/api/IView.h"
#include "kvx/api/IWorkFeature.h"

namespace KVX {

/// Calls `function` with `object` as the interface of its kind, in the manner of `std::visit`.
template <typename Function>
void VisitObject(IObject& object, Function function) {
    // The overloads are all compiled along with the function, so `function` must accept each of
    // these interfaces, even if only a few matter to the caller; a generic lambda with `if
    // constexpr`, or a set of overloads with a catch-all, does that. What it returns is dropped,
    // so results have to leave by another way, such as captured references.
    class Visitor final : public IObjectVisitor {
    public:
        explicit Visitor(Function& target) : target_(target) {}

        void Visit(IFile& visited) override { target_(visited); }
        void Visit(IAssembly& visited) override { target_(visited); }
        void Visit(IInstance& visited) override { target_(visited); }
        void Visit(IAssemblyFeatureOverride& visited) override { target_(visited); }
        void Visit(IPart& visited) override { target_(visited); }
        void Visit(IBrep& visited) override { target_(visited); }
        void Visit(IGeometricSet& visited) override { target_(visited); }
        void Visit(IPolygonMesh& visited) override { target_(visited); }
        void Visit(ISketch& visited) override { target_(visited); }
        void Visit(ICurve& visited) override { target_(visited); }
        void Visit(IPoint& visited) override { target_(visited); }
        void Visit(IWorkPlane& visited) override { target_(visited); }
        void Visit(IWorkAxis& visited) override { target_(visited); }
        void Visit(IWorkPoint& visited) override { target_(visited); }
        void Visit(IAnnotationCallout& visited) override { target_(visited); }
        void Visit(IAnnotationCalloutElement& visited) override { target_(visited); }
        void Visit(IView& visited) override { target_(visited); }
        void Visit(ICamera& visited) override { target_(visited); }
        void Visit(ISectionCamera& visited) override { target_(visited); }
        void Visit(IRenderStyle& visited) override { target_(visited); }
        void Visit(ITexture& visited) override { target_(visited); }

    private:
        // Refers to the parameter of `VisitObject`, which is taken by value, so state held inside
        // the callable itself does not reach the caller's copy.
        Function& target_;
    } visitor(function);
    // The visitor lives on the stack, so an object must not keep it beyond this call.
    object.AcceptVisitor(visitor);
}

}  // namespace KVX
