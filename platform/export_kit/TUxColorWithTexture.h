#pragma once

#include "host/assets/GRxColor.h"

class FWxRenderingStyle;

/// Sums an appearance up in one colour, for consumers that draw no textures.
class TUxColorWithTexture {
public:
    static TUxColorWithTexture& Get();

    /// Works from the diffuse property of the style's asset: the mean of the image that is connected to it, else its
    /// own colour. False, with `color` untouched, for a style without an asset or without that property, and when the
    /// image cannot be read.
    bool AverageColorWithTexture(const FWxRenderingStyle* style, GRxColor& color) const;
};
