/*
 * Composes ids by appending segments to one string. A segment on its own and the tail after a
 * joiner are escaped, while a head goes in as it is, so an id composed here can serve as the base
 * of a longer one without being escaped twice.
 */
#include "kvx/api/ObjectIdUtil.h"

#include <string>
#include <string_view>
#include <utility>

namespace KVX::ObjectIdUtil {
namespace {

constexpr char kListJoiner = ',';
constexpr char kDualJoiner = '@';
constexpr char kTripleJoiner = '/';
constexpr char kEscape = '%';

void AppendSegment(std::string& id, const UTF8String& segment) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    for (const char character : segment.Str()) {
        if (character == kListJoiner || character == kDualJoiner || character == kTripleJoiner ||
            character == kEscape) {
            // The digits are the character's code: a comma is 44, so 44 / 16 = 2 and 44 % 16 = 12
            // give "%2C".
            id += {kEscape, kHexDigits[character / kHexDigits.size()], kHexDigits[character % kHexDigits.size()]};
        } else {
            id += character;
        }
    }
}

// Only the commas between items stay bare: {"a", "b"} gives "a,b", but {"a,b"} gives "a%2Cb".
void AppendSegment(std::string& id, const IdSet& segment) {
    // A lone escape tells the empty list from the list of one empty text.
    if (segment.IsEmpty()) id += kEscape;
    for (std::size_t i = 0; i < segment.Size(); ++i) {
        if (i > 0) id += kListJoiner;
        AppendSegment(id, segment.At(i));
    }
}

std::size_t UnescapedLength(const UTF8String& segment) { return segment.Str().size(); }

std::size_t UnescapedLength(const IdSet& segment) {
    // Allows one joiner per item. The sum only sizes a reservation, so escapes may exceed it and
    // the string then grows.
    std::size_t length = segment.Size();
    for (const UTF8String& item : segment) length += UnescapedLength(item);
    return length;
}

// The tail adds no bare '@' or '/', so the last one in the result marks the boundary even when the
// head holds some: "a/b" and "c" give "a/b/c".
template <typename Segment>
UTF8String Join(const UTF8String& head, char joiner, const Segment& tail) {
    std::string id;
    id.reserve(head.Str().size() + 1 + UnescapedLength(tail));
    id += head.Str();
    id += joiner;
    AppendSegment(id, tail);
    return id;
}

template <typename Segment>
UTF8String Alone(const Segment& segment) {
    std::string id;
    AppendSegment(id, segment);
    return id;
}

}  // namespace

UTF8String ComposeSingleSegmentId(const UTF8String& segment) { return Alone(segment); }

UTF8String ComposeSingleSegmentId(const IdSet& segment) { return Alone(segment); }

UTF8String ComposeDualSegmentId(const UTF16String& first, const UTF8String& second) {
    return Join(UTF8String(first), kDualJoiner, second);
}

UTF8String ComposeTripleSegmentId(const UTF8String& base, const UTF8String& tail) {
    return Join(base, kTripleJoiner, tail);
}

UTF8String ComposeTripleSegmentId(const UTF8String& base, const IdSet& tail) { return Join(base, kTripleJoiner, tail); }

}  // namespace KVX::ObjectIdUtil
