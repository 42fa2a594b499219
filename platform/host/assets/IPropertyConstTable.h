#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/assets/PlatformString.h"

namespace quenbrook::platform::assets {

using core::string::UTF8String;

class IAssetInstance;

enum class PropertyType : std::uint32_t {
    kString = 2,
    kBinary = 3,
    kUri = 4,
    kBoolean = 5,
    kInteger = 6,
    kScalar = 7,
    kColor = 8,
    kTexture = 9,
    kChoiceList = 10,
    kUuid = 11,
    kReference = 12,
};

enum class Unit : std::uint32_t {
    kNone = 0,
    kMetre = 0x2001,
    kKilometre = 0x2009,
    kCentimetre = 0x200D,
    kMillimetre = 0x200E,
    kInch = 0x2016,
    kFoot = 0x2017,
    kYard = 0x201D,
    kMile = 0x2021,
};

struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

/// The properties of an asset, in the order in which they were added.
class IPropertyConstTable {
public:
    class IProperty {
    public:
        enum Flag : std::uint32_t { kImageFile = 0x1, kInternal = 0x2, kDataFile = 0x200 };

        template <PropertyType kType, typename T>
        struct ValueList {
            static constexpr PropertyType type = kType;
            std::vector<T> values;
        };
        using IStringValue = ValueList<PropertyType::kString, UTF8String>;
        using IUriValue = ValueList<PropertyType::kUri, UTF8String>;
        using IBooleanValue = ValueList<PropertyType::kBoolean, bool>;
        using IIntegerValue = ValueList<PropertyType::kInteger, std::int32_t>;
        using IColorValue = ValueList<PropertyType::kColor, Rgba>;
        using IChoiceListValue = ValueList<PropertyType::kChoiceList, std::int32_t>;
        using IUuidValue = ValueList<PropertyType::kUuid, UTF8String>;
        struct IScalarValue {
            static constexpr PropertyType type = PropertyType::kScalar;
            std::vector<double> values;
            Unit unit = Unit::kNone;
        };
        /// Stands in for the value of a type that has none to read, a texture or a reference for one.
        struct NoValue {
            PropertyType type;
        };
        using Value = std::variant<NoValue, IStringValue, IUriValue, IBooleanValue, IIntegerValue, IScalarValue,
                                   IColorValue, IChoiceListValue, IUuidValue>;

        IProperty(UTF8String name, Value value, std::uint32_t flags)
            : name_(std::move(name)), value_(std::move(value)), flags_(flags) {}

        const UTF8String& GetName() const { return name_; }
        PropertyType GetType() const;
        std::uint32_t GetFlags() const { return flags_; }

        /// Null when the value is of another type.
        template <typename T>
        const T* GetValue() const {
            return std::get_if<T>(&value_);
        }

        bool HasConnections() const { return !connections_.empty(); }

        /// The assets that feed this property. One that has gone missing is null.
        const std::vector<const IAssetInstance*>& GetConnectedAssets() const { return connections_; }

        // Authoring.
        void Connect(const IAssetInstance* asset) { connections_.push_back(asset); }

    private:
        UTF8String name_;
        Value value_;
        std::uint32_t flags_;
        std::vector<const IAssetInstance*> connections_;
    };

    auto begin() const { return properties_.begin(); }
    auto end() const { return properties_.end(); }

    /// The first property of that name; null when there is none.
    const IProperty* Find(std::string_view name) const;

    // Authoring.
    IProperty& Add(IProperty property) { return properties_.emplace_back(std::move(property)); }

private:
    std::vector<IProperty> properties_;
};

}  // namespace quenbrook::platform::assets
