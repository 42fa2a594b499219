/*
 * Turns numbers into text through printf formats, cuts file names out of paths and hashes text.
 * The path work is left to `PathText` and the digest to OpenSSL; nothing is kept between calls.
 */
#include "kvx/api/StringUtil.h"

#include <array>
#include <string>

#include <fmt/format.h>
#include <fmt/printf.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include "kvx/api/Exceptions.h"
#include "system/PathText.h"

namespace KVX::StringUtil {

UTF8String FromInt(std::int64_t value, const char* format) { return fmt::sprintf(format, value); }

UTF8String FromUnsignedlong(std::uint64_t value, const char* format) { return fmt::sprintf(format, value); }

UTF8String FromDouble(double value, const char* format) { return fmt::sprintf(format, value); }

UTF16String ExtractFileName(const UTF16String& path) {
    return std::u16string(PathText::FileName<char16_t>(path.Str()));
}

UTF16String ExtractFileNameNoExtension(const UTF16String& path) {
    return std::u16string(PathText::Stem<char16_t>(path.Str()));
}

UTF8String AStringToSHA1(const UTF8String& text) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    // The length is not asked for, as a SHA-1 digest has 20 bytes; any result but 1 means failure.
    if (EVP_Digest(text.Str().data(), text.Str().size(), digest.data(), nullptr, EVP_sha1(), nullptr) != 1) {
        throw GeneralException("SHA-1 is not available.");
    }
    // The padding keeps two digits for each byte: 5 gives "05", so 20 bytes give 40 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace KVX::StringUtil
