/*
 * Derives the format id of each property set by hashing its name, so the ids are the same in every
 * process without being stored in a table.
 */
#include "host/store/RSePropertyMgr.h"

#include "host/store/UTxGUID.h"

namespace RSePropertyMgr {

// The literal is the input of the hash: changing even the case of one letter changes the id.
FMTID SummaryInformationFMTID() { return UTxGUID::FromName(L"Summary Information").GetGUID(); }
FMTID DocumentSummaryInformationFMTID() { return UTxGUID::FromName(L"Document Summary Information").GetGUID(); }
FMTID DesignTrackingPropertiesFMTID() { return UTxGUID::FromName(L"Design Tracking Properties").GetGUID(); }
FMTID DesignTrackingControlFMTID() { return UTxGUID::FromName(L"Design Tracking Control").GetGUID(); }
FMTID UserDefinedPropertiesFMTID() { return UTxGUID::FromName(L"User Defined Properties").GetGUID(); }

}  // namespace RSePropertyMgr
