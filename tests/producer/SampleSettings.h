#pragma once

#include "dump/Vocabulary.h"
#include "support/Production.h"

/// Asks for all that a sample holds.
inline Settings Everything(SourceGeometryOptionsEnum geometry = SourceGeometryOptionsEnum::kBrepsAndBodyMeshes) {
    Settings settings{
        .geometry = geometry,
        .on = {&Options::SetExportClientGraphics},
        .filter = {.sketches = true, .pmiAndViews = true, .workPlanes = true, .workAxes = true, .workPoints = true}};
    for (const ExtensionType& type : kExtensionTypes) settings.typeIds.AddWithoutUniquenessCheck(type.id);
    return settings;
}
