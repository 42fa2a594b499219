/*
 * Remembers the id granted for each composed id, so later calls repeat that answer without
 * claiming again.
 */
#include "producer/core/IdClaims.h"

#include "producer/core/CurrentRun.h"

KVX::UTF8String IdClaims::Claim(const KVX::UTF8String& id) {
    auto [claimed, isNew] = claimed_.FindOrAdd(id);
    if (isNew) claimed = ClaimUniqueId(id);
    return claimed;
}
