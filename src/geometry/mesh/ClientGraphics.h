#pragma once

#include <memory>
#include <vector>

#include "geometry/mesh/VelkorIndexedMesh.h"

class FWxSceneDoc;

using ClientGraphicsMeshes = std::vector<std::unique_ptr<VelkorIndexedMesh>>;

// Both functions give one unregistered mesh for each indexed-mesh item that an add-in shows in the document, with a
// unique id below `ownerId`. They register the meshes' styles, and add the textures of those to `textureIds`. A group
// whose style the document lacks has one added to it from the item's material.

ClientGraphicsMeshes CreatePartClientGraphics(FWxSceneDoc& document, const KVX::UTF8String& ownerId,
                                              KVX::UnitTypeEnum displayLengthUnit, KVX::IdSet& textureIds);

ClientGraphicsMeshes CreateAssemblyClientGraphics(FWxSceneDoc& document, const KVX::UTF8String& ownerId,
                                                  KVX::UnitTypeEnum displayLengthUnit, KVX::IdSet& textureIds);
