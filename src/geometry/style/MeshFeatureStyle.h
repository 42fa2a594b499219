#pragma once

#include <string>

#include "host/document/RDxMeshFeature.h"

/// The name of the style in which a mesh feature is shown: its own, else its document's. False when it has none, as
/// when it shows its imported colours; without a feature or its document `name` is also left untouched.
bool GetMeshFeatureStyleName(RSeRef<RDxMeshFeature> feature, std::wstring& name);
