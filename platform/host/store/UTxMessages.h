#pragma once

#include <cstdint>
#include <string>

/// The host's text resources. Their wording depends on the host's language, so callers load them at run time.
enum class UTxMessageId : std::uint32_t {
    kWeldBeadBodyName = 0x604A01F0,
    kWeldBeadPartName = 0x604A01F1,
    kMasterDesignViewName = 0x604BA8F4,
};

namespace UTxUtil {

/// Empty for an id without a text.
std::wstring LoadUTxMessage(UTxMessageId id);

}  // namespace UTxUtil
