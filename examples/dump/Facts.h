#pragma once

#include "dump/Phrases.h"
#include "kvx/api/IObject.h"
#include "kvx/api/IProducer.h"

/// A few telling facts about an object, for its own line.
Phrases FactsOf(KVX::IObject& object, KVX::IProducer& producer);
