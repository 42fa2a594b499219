/*
 * Offers the samples as a fixed table of names and functions, with one common signature for
 * authors that answer different builders.
 */
#include "Samples.h"

#include <array>

namespace samples {
namespace {

// The author is a template argument, so each instance is a plain function that fits the pointer in
// Sample.
template <auto kAuthor>
FWxSceneDoc& DocumentOf(Host& host) {
    return kAuthor(host).Document();
}

constexpr std::array kSamples{
    Sample{.name = "gearbox", .author = DocumentOf<Gearbox>},
    Sample{.name = "bracket", .author = DocumentOf<Bracket>},
    Sample{.name = "flange", .author = DocumentOf<Flange>},
};

}  // namespace

std::span<const Sample> AllSamples() { return kSamples; }

}  // namespace samples
