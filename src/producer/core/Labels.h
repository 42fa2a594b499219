#pragma once

#include "kvx/api/UTF16String.h"
#include "kvx/api/UTF8String.h"

// The running numbers that replace labels when they are obfuscated. They count through the process until reset.

/// "1", "2", ..., counted for each name on its own.
KVX::UTF16String NextLabelForName(const KVX::UTF8String& name);

/// "1", "2", ..., counted over all components.
KVX::UTF16String NextObfuscatedLabel();

void ResetLabelCounters();
