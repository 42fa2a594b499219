#pragma once

#include <cstddef>

#include "kvx/api/ChildId.h"
#include "kvx/api/IObject.h"
#include "kvx/api/IVisible.h"
#include "kvx/api/IdSet.h"

namespace KVX {

/// The graphics of one annotation. Its meaning travels as extension data.
class IAnnotationCallout : public IObject, public IVisible {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual std::size_t ElementCount() const = 0;
    /// May make a new element at every call.
    virtual AnnotationCalloutChildId ElementAt(std::size_t index) = 0;
    /// The work plane that the annotation lies in; false when there is none.
    virtual bool AnnotationPlaneId(UTF8String& id) = 0;
};

/// The curves and text meshes of a callout that are drawn in one style.
class IAnnotationCalloutElement : public IObject {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual std::size_t ChildCount() const = 0;
    virtual AnnotationCalloutElementChildId ChildAt(std::size_t index) const = 0;
    virtual IdSet Styles() const = 0;
};

}  // namespace KVX
