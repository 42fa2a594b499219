#pragma once

class BODY;

/// The kernel records its work in the history stream of one body at a time, process-wide.
namespace KVX::BRKHistoryUtil {

void SetActiveHistoryStream(const BODY* body);

/// The body whose stream is active; null while none is.
const BODY* ActiveHistoryStream();

}  // namespace KVX::BRKHistoryUtil
