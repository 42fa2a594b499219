#pragma once

#include "host/kernel/MIxBODY.h"

namespace TRxBODYExchange {

/// The handle by which the host's modelling calls take a kernel body.
inline MIxBODY MakeCurrency(BODY* body) { return body; }

}  // namespace TRxBODYExchange
