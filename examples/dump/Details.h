#pragma once

#include "dump/Phrases.h"
#include "kvx/api/IAssembly.h"
#include "kvx/api/IObject.h"
#include "kvx/api/IProducer.h"

/// One line for each visibility, style and transform override.
Phrases OverridesOf(const KVX::IAssembly& assembly, KVX::IProducer& producer);

/// One line for each file property and each extension-data record, and one for the change key.
Phrases DataOf(KVX::IObject& object);
