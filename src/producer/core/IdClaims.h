#pragma once

#include "kvx/api/IndexedMap.h"
#include "kvx/api/UTF8String.h"

/// The ids that one owner has claimed for the objects it makes, by the id that each was composed as. An object made
/// anew in place of an earlier one, as when it is asked for again, takes the earlier one's id; any other object that
/// was composed alike keeps its own.
class IdClaims {
public:
    /// The id claimed for `id` in the current run, claimed at the first call.
    KVX::UTF8String Claim(const KVX::UTF8String& id);

private:
    KVX::IndexedMap<KVX::UTF8String, KVX::UTF8String> claimed_;
};
