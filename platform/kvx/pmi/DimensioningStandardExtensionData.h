/*
 * Collects standards and writes their names as a JSON array, in the order of adding and with
 * duplicates kept.
 */
#pragma once

#include <vector>

#include "kvx/pmi/BaseExtensionData.h"

namespace PMI3DAExtensionData {

/// The standards by which a part's PMI is to be read.
class DimensioningStandardExtensionData : public BaseExtensionData {
public:
    enum class StandardTypeEnum { kAsme = 3, kIso = 4 };

    static constexpr const char* kExtensionDataTypeId = "9D47A1E8-0C63-4B5F-8A72-E6B93F1D05C4";

    DimensioningStandardExtensionData() : BaseExtensionData(kExtensionDataTypeId) {}

    void AddStandard(StandardTypeEnum standard) { standards_.push_back(standard); }

private:
    void Write(KVX::Json& json) const override {
        json.Set("standards", KVX::Json::Array(standards_, [](StandardTypeEnum standard) {
                     // Whatever is not kIso is written as "ASME", so a further enumerator needs a
                     // case of its own here.
                     return standard == StandardTypeEnum::kIso ? "ISO" : "ASME";
                 }));
    }

    std::vector<StandardTypeEnum> standards_;
};

}  // namespace PMI3DAExtensionData
