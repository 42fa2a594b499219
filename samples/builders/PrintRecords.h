#pragma once

#include <vector>

#include "host/document/FWxSceneDoc.h"
#include "host/document/UCxInstanceInfo.h"

namespace samples {

/// What the host's 3D-print command hands to the per-body producer: one record for a part, or one for each visible part
/// occurrence of an assembly, with its visible solids and then its mesh bodies. A record's kernel body lies where the
/// print has it: that of a moved occurrence is a copy, which the document keeps.
std::vector<UCxInstanceInfo> PrintRecords(FWxSceneDoc& document);

/// The same records as a host hands them that does not say which document holds a body: none of them has a document.
std::vector<UCxInstanceInfo> PrintRecordsWithoutDocuments(FWxSceneDoc& document);

}  // namespace samples
