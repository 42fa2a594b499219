/*
 * Keeps the host's services in the process state, so they end with the host.
 */
#include "host/store/InterfaceSet.h"

#include "host/store/RSeProcess.h"

RSe::InterfaceSet& RSe::StaticInterfaceSet() { return RSeProcess::Current().State<InterfaceSet>(); }
