/*
 * Prints the pointer through a stream fixed to the classic locale, so the global locale has no
 * influence.
 */
#include "producer/core/AddressKey.h"

#include <locale>
#include <sstream>
#include <utility>

KVX::UTF8String AddressKey(const void* object) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << object;
    return std::move(stream).str();
}
