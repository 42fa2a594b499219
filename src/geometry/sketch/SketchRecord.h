#pragma once

#include "host/scene/SMxScenePath.h"

/// One sketch as the host's walk reported it.
struct SketchRecord {
    RSeRef<SMxSceneNode> node;
    SMxScenePath scenePath;
    bool visible = true;
};
