#pragma once

#include <string_view>

#include "kvx/api/IObject.h"
#include "kvx/api/IdSet.h"

/// What a consumer needs to walk a graph without caring for the kind of each object.
namespace KVX::ObjectUtil {

/// "file", "assembly", "feature-override", "work-plane" and so on.
std::string_view KindName(IObject& object);

/// Asks for every child, in index order. The children of an instance are its component, those of a sketch its curves
/// and points, those of a callout its elements and its plane, and those of a view its cameras.
IdSet ChildIds(IObject& object);

/// Every style that the object names, each once: its own, those of its faces, polygons, members and overrides, and
/// those of its style set.
IdSet StyleIds(IObject& object);

/// The textures that a style, or the texture set of a file or component, names.
IdSet TextureIds(IObject& object);

}  // namespace KVX::ObjectUtil
