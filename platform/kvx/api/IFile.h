/*
 * Presents a file as a node of the object graph that hands out its children as ids, not pointers.
 * Implementations supply the queries about content and origin; the display length unit is the only
 * state kept here.
 */
#pragma once

#include <cstddef>

#include "kvx/api/ChildId.h"
#include "kvx/api/FileProperties.h"
#include "kvx/api/IAttributeSets.h"
#include "kvx/api/IObject.h"
#include "kvx/api/IUnit.h"
#include "kvx/api/Time.h"

namespace KVX {

/// A file, with the component it holds, the bodies taken from it or the files it refers to.
class IFile : public IAttributeSets, public IObject, public IUnit {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    // Null unless an implementation overrides it, so callers must check before use.
    virtual const KVX::FileProperties* FileProperties() { return nullptr; }
    virtual std::size_t ChildCount() const = 0;
    virtual FileChildId ChildId(std::size_t index) const = 0;
    virtual bool IsRoot() const = 0;
    virtual IsValueSpecifiedEnum FilePath(UTF16String& path) const = 0;
    virtual IsValueSpecifiedEnum ModificationTime(Time& time) const = 0;

    void SetDisplayLengthUnit(UnitTypeEnum unit) { displayLengthUnit_ = unit; }
    IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override {
        return SpecifyUnit(unit, displayLengthUnit_);
    }

private:
    // Stays `kNone` until `SetDisplayLengthUnit` is called; `DisplayLengthUnit` hands it to
    // `SpecifyUnit` and returns that answer.
    UnitTypeEnum displayLengthUnit_ = UnitTypeEnum::kNone;
};

}  // namespace KVX
