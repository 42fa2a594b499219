#pragma once

#include <cstdint>

#include "host/document/FWxDesignViewModifier.h"
#include "host/scene/SMxScenePath.h"

class FWxRenderingStyle;

namespace AMxDesignViewUtil {

/// The id of the pattern that the modifier switches, in its assembly's fragment; false for any other modifier.
bool GetComponentPatternNodeId(RSeRef<FWxDesignViewModifier> modifier, std::uint32_t& nodeId);

/// Whether the assemblies on the path colour the body at its end, singly or with an occurrence around it.
bool IsBodyColoredInAssembly(const SMxScenePath& path, FWxRenderingStyle*& style);

}  // namespace AMxDesignViewUtil
