#pragma once

#include <cstdint>

#include "kvx/api/UTF16String.h"
#include "kvx/api/UTF8String.h"

/// The upper-case id of the thing with number `n` below `base`. False, with `out` untouched, for an empty base or 0.
bool ComposeIndexedId(const KVX::UTF8String& base, std::uint32_t n, KVX::UTF8String& out);

/// The upper-case id of the thing with number `n` and that name below `base`.
KVX::UTF8String ComposeIndexedNamedId(const KVX::UTF8String& base, std::uint32_t n, const KVX::UTF16String& name);
