#pragma once

#include "kvx/api/IdSet.h"
#include "kvx/api/UTF16String.h"
#include "kvx/api/UTF8String.h"

/// Composes readable ids. Different segments give different ids: a joiner or a percent sign inside any segment but a
/// leading one is written as "%" and its two hexadecimal digits, which upper-casing leaves as they are.
namespace KVX::ObjectIdUtil {

/// "segment"
UTF8String ComposeSingleSegmentId(const UTF8String& segment);
/// "a,b,c"
UTF8String ComposeSingleSegmentId(const IdSet& segment);

/// "first@second"
UTF8String ComposeDualSegmentId(const UTF16String& first, const UTF8String& second);

/// "base/tail"
UTF8String ComposeTripleSegmentId(const UTF8String& base, const UTF8String& tail);
/// "base/a,b,c"
UTF8String ComposeTripleSegmentId(const UTF8String& base, const IdSet& tail);

}  // namespace KVX::ObjectIdUtil
