/*
 * Tracks the one running host through a global pointer, which the constructor sets and the
 * destructor clears.
 */
#include "host/store/RSeProcess.h"

#include <stdexcept>

namespace {

RSeProcess* gCurrentProcess = nullptr;

}  // namespace

RSeProcess::RSeProcess() {
    // Throwing before the assignment leaves the running host registered; the destructor does not
    // run for an object whose constructor threw.
    if (gCurrentProcess != nullptr) throw std::logic_error("The host is running already.");
    gCurrentProcess = this;
}

RSeProcess::~RSeProcess() { gCurrentProcess = nullptr; }

RSeProcess& RSeProcess::Current() {
    if (gCurrentProcess == nullptr) throw std::logic_error("The host is not running.");
    return *gCurrentProcess;
}
