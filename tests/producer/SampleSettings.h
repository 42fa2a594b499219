#pragma once

#include <string>
#include <vector>

#include "dump/Vocabulary.h"
#include "support/Graph.h"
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

/// Each object's id and change key, in the order of the walk.
inline std::vector<std::string> IdsAndKeys(const Graph& graph) {
    std::vector<std::string> lines;
    for (KVX::IObject* object : graph.All()) lines.push_back((object->Id() + " " + ChangeKeyOf(*object)).Str());
    return lines;
}
