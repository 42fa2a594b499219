#pragma once

#include "host/assets/GRxColor.h"
#include "kvx/api/UTF8String.h"

class FWxRenderingStyle;

/// The id of a colour style, and of every line style of that colour. Always true.
bool MakeColorStyleId(const GRxColor& rgba, KVX::UTF8String& id);

/// The id of a host appearance, the same in every document that has a copy of it. False, with `id` untouched, for null.
bool MakeAssetStyleId(const FWxRenderingStyle* hostStyle, KVX::UTF8String& id);
