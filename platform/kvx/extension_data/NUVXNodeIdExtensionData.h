#pragma once

#include <cstdint>

#include "host/store/UTxGUID.h"
#include "kvx/extension_data/ExtensionData.h"

namespace NuvexaExtensionData {

/// Leads from a body back to its node in the model and to the assembly participant that it belongs to.
class NUVXNodeIdExtensionData final : public KVX::ExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "F05BF89C-E20A-4282-A289-E8A5AF97BAA5";

    NUVXNodeIdExtensionData(std::uint32_t nodeId, std::uint32_t participantId, const UTxGUID& participantGuid)
        : ExtensionData(kExtensionDataTypeId),
          nodeId_(nodeId),
          participantId_(participantId),
          participantGuid_(participantGuid) {}

    KVX::Json ToJson() const override {
        return KVX::Json::Object(
            {{"nodeId", nodeId_}, {"participantId", participantId_}, {"participantGuid", participantGuid_.GetName()}});
    }

private:
    std::uint32_t nodeId_;
    std::uint32_t participantId_;
    UTxGUID participantGuid_;
};

}  // namespace NuvexaExtensionData
