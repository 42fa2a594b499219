#pragma once

#include <cstdint>
#include <string>

#include "host/kernel/MIxBODY.h"
#include "host/scene/PMxBodyNode.h"

class FWxRenderingStyle;

/// One body as a translator sees it. The record owns nothing.
struct TUxBodyExportInfo {
    MIxBODY body;  ///< Null when the record describes a surface feature, not one of its bodies.
    bool isSolid = false;
    bool visible = true;
    bool groupFlag = false;
    std::wstring name;
    std::wstring groupName;  ///< The surface feature's name; empty for a plain body.
    PMxBodyNode* bodyNode = nullptr;
    FWxRenderingStyle* style = nullptr;
    std::uint32_t bodyNumber = 0;
    RSeRef<SMxSceneNode> sceneNode;
};
