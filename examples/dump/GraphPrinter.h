#pragma once

#include "kvx/api/IProducer.h"

/// Prints one line for each object, indented by depth, and expands a shared object once. Lines that begin with a dash
/// are details of the object above: overrides and, `withData`, properties, extension data and change keys.
void PrintGraph(KVX::IProducer& producer, bool withData);
