/*
 * Keeps the pointer to the active body in a state object of the current `RSeProcess`, looked up
 * anew at each call; the body is not owned.
 */
#include "kvx/brep/BRKHistoryUtil.h"

#include "host/store/RSeProcess.h"

namespace KVX::BRKHistoryUtil {
namespace {

struct HistoryState {
    const BODY* active = nullptr;
};

}  // namespace

void SetActiveHistoryStream(const BODY* body) { RSeProcess::Current().State<HistoryState>().active = body; }

const BODY* ActiveHistoryStream() { return RSeProcess::Current().State<HistoryState>().active; }

}  // namespace KVX::BRKHistoryUtil
