#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "system/FileTime.h"

/// One value of a property set.
class FBxProperty {
public:
    enum class ValueType {
        kEmpty = 0,
        kString = 1,
        kInt = 2,
        kDouble = 4,
        kBool = 8,
        kFileTime = 16,
        kBlob = 32,
        kFormula = 64,
        kParameterLink = 128,
        kThumbnail = 256,
        kCurrency = 512,
    };
    using RawData = std::variant<std::monostate, std::wstring, int, double, bool, FILETIME>;

    /// For the two computed types, `data` is what `formula` evaluated to.
    struct Content {
        ValueType type = ValueType::kEmpty;
        RawData data;
        std::wstring formula;
    };

    FBxProperty(std::uint32_t id, std::wstring internalName, Content content);

    std::uint32_t PropID() const { return id_; }

    /// Empty for a standard property, which is known by its id.
    const std::wstring& InternalName() const { return internalName_; }

    ValueType PropertyValueType() const { return content_.type; }
    const std::wstring& Formula() const { return content_.formula; }

    /// The value as the host displays it.
    std::wstring Value() const;

    /// These answer an empty text, zero or false when the property holds data of another kind.
    std::wstring RawDataStringGet() const { return Raw<std::wstring>(); }
    int RawDataInt() const { return Raw<int>(); }
    double RawDataDouble() const { return Raw<double>(); }
    bool RawDataBool() const { return Raw<bool>(); }
    FILETIME RawDataFileTime() const { return Raw<FILETIME>(); }

private:
    template <typename T>
    T Raw() const {
        const T* data = std::get_if<T>(&content_.data);
        return data != nullptr ? *data : T{};
    }

    std::uint32_t id_;
    std::wstring internalName_;
    Content content_;
};

namespace FBxPropertySpecifics {

/// The name of a design state; empty for a number that stands for none.
std::wstring DesignStateIntToString(int state);

}  // namespace FBxPropertySpecifics
