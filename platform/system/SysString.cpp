/*
 * Allocates string copies with new[] and frees them with the matching delete[], so a BSTR from
 * elsewhere must not be passed to SysFreeString.
 */
#include "system/SysString.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <new>

BSTR SysAllocString(const wchar_t* text) try {
    const std::size_t size = std::wcslen(text) + 1;
    auto copy = std::make_unique<wchar_t[]>(size);
    std::copy_n(text, size, copy.get());
    // Ownership passes to the caller here.
    return copy.release();
} catch (const std::bad_alloc&) {
    return nullptr;
}

void SysFreeString(BSTR text) { std::default_delete<wchar_t[]>{}(text); }
