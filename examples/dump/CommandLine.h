#pragma once

#include <optional>

#include "Samples.h"
#include "kvx/api/FilterOptions.h"
#include "producer/core/VelkorProducerOptions.h"

/// What the command line asks for.
struct Request {
    samples::Sample sample;
    VelkorProducerOptions options;
    KVX::FilterOptions filter{.sketches = true, .workPlanes = true, .workAxes = true, .workPoints = true};
    bool perBody = false;
    bool withData = false;
};

/// Empty when the help was asked for, and has been printed. Throws with a one-line message for a bad command line.
std::optional<Request> ParseCommandLine(int argc, const char* const* argv);
