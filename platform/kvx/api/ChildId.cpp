/*
 * Makes typed child ids from objects, after checking that the object is of a kind the parent can
 * hold.
 */
#include "kvx/api/ChildId.h"

#include "kvx/api/Exceptions.h"
#include "kvx/api/IAnnotationCallout.h"
#include "kvx/api/IAssemblyFeatureOverride.h"
#include "kvx/api/IGeometry.h"
#include "kvx/api/IInstance.h"

namespace KVX {

template <typename Parent, typename... Kinds>
TypedChildId<Parent, Kinds...> TypedChildId<Parent, Kinds...>::Create(const IObject& child) {
    // The fold tries the kinds in turn and stops at the first match; objects of derived classes
    // match too.
    if (!(dynamic_cast<const Kinds*>(&child) || ...)) {
        throw GeneralException("The object " + child.Id().Str() + " is of no kind that its parent can hold.");
    }
    TypedChildId childId;
    childId.id_ = child.Id();
    return childId;
}

// The body of Create is visible only here, so each child id type needs its own instantiation for
// callers elsewhere to link.
template AssemblyChildId AssemblyChildId::Create(const IObject&);
template PartChildId PartChildId::Create(const IObject&);

}  // namespace KVX
