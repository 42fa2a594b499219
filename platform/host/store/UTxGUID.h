#pragma once

#include <string>
#include <string_view>

#include "system/Guid.h"

/// The host's GUID value; nil unless made otherwise.
class UTxGUID {
public:
    enum E_Create { kCreate = 1 };

    static const UTxGUID c_nil;

    UTxGUID() = default;
    explicit UTxGUID(const GUID& guid) : guid_(guid) {}

    /// A GUID that no other call gives.
    explicit UTxGUID(E_Create);

    /// The GUID that stands for `name` in every process.
    static UTxGUID FromName(std::wstring_view name);

    const GUID& GetGUID() const { return guid_; }

    /// A compact text of 26 letters and digits, different for different GUIDs.
    std::wstring GetName() const;

    friend auto operator<=>(const UTxGUID&, const UTxGUID&) = default;

private:
    GUID guid_;
};
