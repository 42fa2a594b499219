#pragma once

#include <utility>
#include <vector>

#include "kvx/api/UTF8String.h"
#include "kvx/extension_data/DVModifier.h"
#include "kvx/extension_data/ExtensionData.h"

namespace VelkorDVExtensionData {

/// One design view.
class DVData {
public:
    explicit DVData(KVX::UTF8String id) : id_(std::move(id)) {}

    void set_name(KVX::UTF8String name) { name_ = std::move(name); }
    void add(DVModifier modifier) { modifiers_.push_back(std::move(modifier)); }

    KVX::Json ToJson() const;

private:
    KVX::UTF8String id_;
    KVX::UTF8String name_;
    std::vector<DVModifier> modifiers_;
};

/// The design views of one component.
class DVExtensionDataContainer : public KVX::ExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "6115547C-6766-49F6-8BE8-7D9DE4984AF4";

    DVExtensionDataContainer() : ExtensionData(kExtensionDataTypeId) {}

    void set_master_dv_name(KVX::UTF8String name) { masterName_ = std::move(name); }
    void add(DVData view) { views_.push_back(std::move(view)); }

    KVX::Json ToJson() const override;

private:
    KVX::UTF8String masterName_;
    std::vector<DVData> views_;
};

}  // namespace VelkorDVExtensionData
