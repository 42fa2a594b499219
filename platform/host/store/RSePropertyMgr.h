#pragma once

#include "system/Guid.h"

/// Names a property set.
using FMTID = GUID;

/// The format ids of the property sets that a document can have.
namespace RSePropertyMgr {

FMTID SummaryInformationFMTID();
FMTID DocumentSummaryInformationFMTID();
FMTID DesignTrackingPropertiesFMTID();
FMTID DesignTrackingControlFMTID();
FMTID UserDefinedPropertiesFMTID();

}  // namespace RSePropertyMgr
