/*
 * Lets a document's descriptive properties be read one by one through an abstract interface: the
 * value goes into the caller's argument, and the return value tells whether there is one. Custom
 * properties are reached by index, so a reader asks for their count first.
 */
#pragma once

#include <cstddef>

#include "kvx/api/CustomProperty.h"
#include "kvx/api/IsValueSpecifiedEnum.h"
#include "kvx/api/Time.h"
#include "kvx/api/UTF16String.h"
#include "kvx/api/UnitTypeEnum.h"
#include "kvx/api/ViewData.h"

namespace KVX {

/// The descriptive properties of a document.
class FileProperties {
public:
    virtual ~FileProperties() = default;

    virtual IsValueSpecifiedEnum Title(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum Author(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum Company(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum DesignTrackingText29(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum AuthoringApplication(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum DesignTrackingText5(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum RevisionNumber(UTF16String& text) const = 0;
    // Not pure, unlike the other text queries: an implementation without this value need not
    // override it, and `text` then stays as the caller left it.
    virtual IsValueSpecifiedEnum Preprocessor(UTF16String& /*text*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum CreationTime(Time& time) const = 0;
    virtual IsValueSpecifiedEnum DesignTrackingText43(UTF16String& text) const = 0;
    virtual IsValueSpecifiedEnum MassUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum TimeUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }

    virtual std::size_t CustomPropertyCount() const = 0;
    /// Not specified for a property without a name or a value.
    virtual IsValueSpecifiedEnum CustomPropertyAt(std::size_t index, CustomProperty& property) const = 0;

    // Within the class the method's name hides the type of the same name, so the parameter needs
    // the `KVX::` prefix.
    virtual IsValueSpecifiedEnum ViewData(KVX::ViewData& data) const = 0;
};

}  // namespace KVX
