/*
 * Keeps packed asset bytes in a map held as state of the current process, so that what
 * SetLumoraBlob stores under a path GetLumoraBlob finds under exactly that path.
 */
#include "host/assets/FBxLumoraUtil.h"

#include <unordered_map>
#include <utility>

#include "host/store/RSeProcess.h"

namespace {

struct LumoraBlobs {
    std::unordered_map<std::wstring, std::vector<std::uint8_t>> byPath;
};

}  // namespace

bool FBxLumoraUtil::GetLumoraBlob(const std::wstring& path, std::vector<std::uint8_t>& bytes) {
    const auto& blobs = RSeProcess::Current().State<LumoraBlobs>().byPath;
    const auto found = blobs.find(path);
    if (found == blobs.end()) return false;
    // Copies, so a later SetLumoraBlob leaves the caller's bytes alone.
    bytes = found->second;
    return true;
}

void FBxLumoraUtil::SetLumoraBlob(const std::wstring& path, std::vector<std::uint8_t> bytes) {
    RSeProcess::Current().State<LumoraBlobs>().byPath[path] = std::move(bytes);
}
