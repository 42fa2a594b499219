#pragma once

#include "kvx/brep/BRKHistoryUtil.h"

namespace KVX {

/// Leaves the kernel's process-wide settings at the end of a scope as they were at its start.
class BRKGlobalDataSaveRestore {
public:
    BRKGlobalDataSaveRestore() = default;
    BRKGlobalDataSaveRestore(const BRKGlobalDataSaveRestore&) = delete;
    BRKGlobalDataSaveRestore& operator=(const BRKGlobalDataSaveRestore&) = delete;
    ~BRKGlobalDataSaveRestore() { BRKHistoryUtil::SetActiveHistoryStream(historyStream_); }

private:
    const BODY* historyStream_ = BRKHistoryUtil::ActiveHistoryStream();
};

}  // namespace KVX
