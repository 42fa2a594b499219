#include "producer/core/SourceGeometry.h"

#include "producer/core/CurrentRun.h"

namespace {

using enum SourceGeometryOptionsEnum;

bool ModeIs(SourceGeometryOptionsEnum mode) { return CurrentOptions().GetSourceGeometryOptions() == mode; }

}  // namespace

bool SourceGeometryIs2Or4() { return ModeIs(kBodyMeshes) || ModeIs(kBrepsAndBodyMeshes); }

bool SourceGeometryIs1Or4() { return ModeIs(kBreps) || ModeIs(kBrepsAndBodyMeshes); }

bool SourceGeometryIs3() { return ModeIs(kFaceMeshes); }

bool SourceGeometryIsNot1() { return !ModeIs(kBreps); }
