#pragma once

#include <span>
#include <string_view>

#include "builders/Host.h"

/// Complete documents that show what the producer delivers. Each function authors its sample, with the documents that
/// the sample uses, in the given host.
namespace samples {

/// A part with solids and surfaces.
PartBuilder& Bracket(Host& host);

/// An assembly three levels deep, with overrides of every kind, a weldment and a missing file.
AssemblyBuilder& Gearbox(Host& host);

/// A turned part with annotations and design views.
PartBuilder& Flange(Host& host);

struct Sample {
    std::string_view name;
    FWxSceneDoc& (*author)(Host&);
};

/// The first is the default.
std::span<const Sample> AllSamples();

}  // namespace samples
