#pragma once

#include "host/assets/GRxColor.h"
#include "host/assets/GRxLineStyle.h"
#include "kvx/api/IdSet.h"
#include "kvx/api/UTF8String.h"

class FWxRenderingStyle;

// Each function sets `id`, and registers a style under it unless the run has one already.

void CreateColorStyle(const GRxColor& rgba, KVX::UTF8String& id);

/// A line style shares the id of its colour, so the first style of a colour decides the curve font of all.
void CreateLineStyle(const GRxColor& rgba, GRxLineStyle lineStyle, KVX::UTF8String& id);

/// True when this call made the style. The style's common textures are added to `textureIds`, unless that is null,
/// also when the style was there already. A null host style leaves `id` untouched.
bool CreateRenderingStyle(FWxRenderingStyle* hostStyle, KVX::UTF8String& id, KVX::IdSet* textureIds);

/// Creates the style in the same way, and answers the set of its one id; an empty set for null.
KVX::IdSet RenderingStyleSet(FWxRenderingStyle* hostStyle, KVX::IdSet* textureIds);
