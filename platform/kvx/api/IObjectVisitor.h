/*
 * Declares the visitor's half of a double dispatch: an object's `AcceptVisitor` calls
 * `Visit(*this)`, and the static type of `*this` there picks the overload. Forward declarations
 * suffice because the objects are passed by reference, and they let the object interfaces include
 * this header without a cycle.
 */
#pragma once

namespace KVX {

class IFile;
class IAssembly;
class IInstance;
class IAssemblyFeatureOverride;
class IPart;
class IBrep;
class IGeometricSet;
class IPolygonMesh;
class ISketch;
class ICurve;
class IPoint;
class IWorkPlane;
class IWorkAxis;
class IWorkPoint;
class IAnnotationCallout;
class IAnnotationCalloutElement;
class IView;
class ICamera;
class ISectionCamera;
class IRenderStyle;
class ITexture;

/// Receives an object as the kind that it is. `VisitObject` does the same with a function object.
class IObjectVisitor {
public:
    virtual ~IObjectVisitor() = default;

    // The overloads are pure, so a kind added here stops concrete visitors from compiling until
    // they handle it.
    virtual void Visit(IFile& object) = 0;
    virtual void Visit(IAssembly& object) = 0;
    virtual void Visit(IInstance& object) = 0;
    virtual void Visit(IAssemblyFeatureOverride& object) = 0;
    virtual void Visit(IPart& object) = 0;
    virtual void Visit(IBrep& object) = 0;
    virtual void Visit(IGeometricSet& object) = 0;
    virtual void Visit(IPolygonMesh& object) = 0;
    virtual void Visit(ISketch& object) = 0;
    virtual void Visit(ICurve& object) = 0;
    virtual void Visit(IPoint& object) = 0;
    virtual void Visit(IWorkPlane& object) = 0;
    virtual void Visit(IWorkAxis& object) = 0;
    virtual void Visit(IWorkPoint& object) = 0;
    virtual void Visit(IAnnotationCallout& object) = 0;
    virtual void Visit(IAnnotationCalloutElement& object) = 0;
    virtual void Visit(IView& object) = 0;
    virtual void Visit(ICamera& object) = 0;
    // A section camera is also an `ICamera`, but its own `AcceptVisitor` brings it here and not to
    // the overload above.
    virtual void Visit(ISectionCamera& object) = 0;
    virtual void Visit(IRenderStyle& object) = 0;
    virtual void Visit(ITexture& object) = 0;
};

}  // namespace KVX
