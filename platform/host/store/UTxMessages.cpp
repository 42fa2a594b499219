/*
 * Maps message ids to their texts.
 */
#include "host/store/UTxMessages.h"

std::wstring UTxUtil::LoadUTxMessage(UTxMessageId id) {
    // Without a default case, a compiler can warn about an enumerator that lacks a text; other
    // values fall through to the empty result.
    switch (id) {
        case UTxMessageId::kWeldBeadBodyName: return L"Weld Bead";
        case UTxMessageId::kWeldBeadPartName: return L"Welds";
        case UTxMessageId::kMasterDesignViewName: return L"Master";
    }
    return {};
}
