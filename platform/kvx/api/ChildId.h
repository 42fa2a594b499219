#pragma once

#include <type_traits>

#include "kvx/api/IObject.h"
#include "kvx/api/UTF8String.h"

namespace KVX {

class IComponent;
class IGeometry;

/// The id of a child that is one of `Kinds`, as a `Parent` hands it out. It outlives the child.
template <typename Parent, typename... Kinds>
class TypedChildId {
public:
    /// Names nothing.
    TypedChildId() = default;

    template <typename Child>
        requires(std::is_base_of_v<Kinds, Child> || ...)
    explicit TypedChildId(const Child& child) : id_(child.Id()) {}

    /// For a child whose kind is known only at run time. Throws `GeneralException` when it is none of `Kinds`. Defined
    /// for the children of assemblies and parts.
    static TypedChildId Create(const IObject& child);

    const UTF8String& Id() const { return id_; }

private:
    UTF8String id_;
};

class IProducer;

using RootId = TypedChildId<IProducer, IFile>;
using FileChildId = TypedChildId<IFile, IFile, IComponent, IGeometry>;
using AssemblyChildId = TypedChildId<IAssembly, IInstance, IAssemblyFeatureOverride, IGeometry>;
using InstanceChildId = TypedChildId<IInstance, IComponent, IFile>;
using AssemblyFeatureOverrideChildId = TypedChildId<IAssemblyFeatureOverride, IGeometry>;
using PartChildId = TypedChildId<IPart, IGeometry, IAnnotationCallout>;
using GeometricSetChildId = TypedChildId<IGeometricSet, IGeometry>;
using AnnotationCalloutChildId = TypedChildId<IAnnotationCallout, IAnnotationCalloutElement>;
using AnnotationCalloutElementChildId = TypedChildId<IAnnotationCalloutElement, ICurve, IPolygonMesh>;

}  // namespace KVX
