#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/store/UTxGUID.h"
#include "kvx/api/UTF16String.h"
#include "kvx/extension_data/ExtensionData.h"

namespace NuvexaExtensionData {

/// The notification fields of a file, of its active design view (DV) and of its active positional
/// representation (PR).
class NUVXUFRNotificationExtensionData : public KVX::ExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "C2F85F55-1A2F-4aae-96F5-292D2C207A67";

    struct Field {
        KVX::UTF16String name;
        KVX::UTF16String value;

        KVX::Json ToJson() const;
    };

    NUVXUFRNotificationExtensionData() : ExtensionData(kExtensionDataTypeId) {}

    void AddNotificationField(Field field) { fields_.push_back(std::move(field)); }

    void AddDVNotificationField(Field field) { designView_.fields.push_back(std::move(field)); }
    void SetActiveDVName(KVX::UTF16String name) { designView_.name = std::move(name); }
    void SetActiveDVStateID(const UTxGUID& id) { designView_.id = id.GetName(); }

    void AddPRNotificationField(Field field) { positionalRep_.fields.push_back(std::move(field)); }
    void SetActivePRName(KVX::UTF16String name) { positionalRep_.name = std::move(name); }
    void SetActivePRStateID(const UTxGUID& id) { positionalRep_.id = id.GetName(); }

    KVX::Json ToJson() const override;

private:
    struct State {
        std::optional<KVX::UTF16String> name;
        std::optional<std::wstring> id;
        std::vector<Field> fields;

        /// Null while nothing is set.
        KVX::Json ToJson() const;
    };

    std::vector<Field> fields_;
    State designView_;
    State positionalRep_;
};

}  // namespace NuvexaExtensionData
