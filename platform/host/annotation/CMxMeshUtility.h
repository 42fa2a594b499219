#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/geometry/OxGeMatrix3d.h"
#include "host/scene/SMxDisplayList.h"
#include "host/scene/SMxDisplayListText.h"

/// Turns the graphics of annotations into plain geometry.
namespace CMxMeshUtility {

/// Replaces the out-parameters by the text's triangles under `transform`: x, y and z of each vertex in turn, and three
/// indices per triangle. This host has no glyph outlines and sets every character as a block. False for a text
/// without a style, and for one that is all blank.
bool GetTextItemFacetsInfo(RSeRef<SMxDisplayListText> text, const OxGeMatrix3d& transform, std::uint32_t& vertexCount,
                           std::uint32_t& triangleCount, std::vector<double>& coordinates,
                           std::vector<std::uint32_t>& indices);

/// Makes a transient copy of the list in which its own lines are broken where they run through a text of it, nested
/// texts included. The copy shares all other items with the list. False, and no copy, when no line is affected.
bool GetClipped3daDisplayListCopy(RSeRef<SMxDisplayList> list, std::unique_ptr<SMxDisplayList>& copy);

}  // namespace CMxMeshUtility
