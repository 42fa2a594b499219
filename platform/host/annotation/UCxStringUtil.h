#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/annotation/RDxString.h"
#include "host/annotation/StringTypeFrag.h"

class FWxSceneDoc;

/// Takes formatted text apart, as the host does to lay it out.
namespace UCxStringUtil {

/// Has the string laid out in its base font, or in the standard font when the document lacks that one.
void SetDefaultCharFormat(RDxString& string, FWxSceneDoc& document);

std::size_t GetLineCount(const RDxString& string);

/// One line with its markup, and with the carriage return that may end it. Throws `std::out_of_range`.
std::wstring GetLine(const RDxString& string, std::size_t index);

/// The fragments of one line of the string.
RSeVector<StringTypeFrag> GetStringTypeFrags(const RDxString& string, std::wstring_view line);

}  // namespace UCxStringUtil
