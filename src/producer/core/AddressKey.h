#pragma once

#include "kvx/api/UTF8String.h"

/// A text that tells one host object from another by its address, and so holds within one run only.
KVX::UTF8String AddressKey(const void* object);
