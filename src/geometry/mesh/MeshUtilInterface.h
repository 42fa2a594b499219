#pragma once

#include "host/document/IFxMeshUtil.h"

/// Null when the host has not loaded its mesh utility.
inline const IFxMeshUtil* GetMeshUtilInterface() {
    return RSe::StaticInterfaceSet().Find<IFxMeshUtil>(UTxGuidForIFxMeshUtil());
}
