#pragma once

/// A wide string on the target system's heap.
using BSTR = wchar_t*;

/// Copies `text` to the system's heap; null when memory runs out. The caller frees it with `SysFreeString`.
BSTR SysAllocString(const wchar_t* text);

void SysFreeString(BSTR text);
