#pragma once

#include <set>
#include <string>

#include "kvx/api/IObject.h"
#include "kvx/api/Matrix3d.h"

/// Reads every number of one object. Answers what is wrong: a number that is not finite, or an index outside its list.
std::set<std::string> CheckValues(KVX::IObject& object);

bool IsFinite(const KVX::Matrix3d& matrix);
