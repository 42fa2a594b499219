#pragma once

#include "host/assembly/RDxOccurrencePath.h"
#include "host/document/FWxDesignView.h"
#include "host/scene/SMxScenePath.h"

namespace AMxGrUtil {

/// Whether the assembly that holds the first occurrence shows the last: no occurrence on the path is hidden, by a
/// design view or, where no view has a say, by its own switch.
bool IsVisible(RDxOccurrencePath::Span path);

/// The same for the occurrences that a scene path passes. `view` becomes the view their outermost assembly is shown in.
bool IsVisible(const SMxScenePath& path, RSeRef<FWxDesignView>& view);

}  // namespace AMxGrUtil
