#pragma once

#include <string>
#include <vector>

#include "kvx/api/IProducer.h"
#include "kvx/api/IdSet.h"
#include "kvx/api/Matrix3d.h"
#include "kvx/api/UTF16String.h"

using Phrases = std::vector<std::string>;

/// As UTF-8, with line breaks written as "\n".
std::string Text(const KVX::UTF16String& text);

/// "(1, 0.5, 0)"
std::string Triple(double x, double y, double z);

/// "at (5, 0, 0)", followed by "turned" or "scaled" when the transform does more than move.
std::string Placement(const KVX::Matrix3d& transform);

/// The diffuse colours of styles, as "#rrggbb" or "#rrggbbaa".
std::string Colors(const KVX::IdSet& styles, KVX::IProducer& producer);

/// The labels along a path of ids, "Stage:1 > Shaft:2", with the id of whatever does not load.
std::string PathLabels(const KVX::IdSet& path, KVX::IProducer& producer);
