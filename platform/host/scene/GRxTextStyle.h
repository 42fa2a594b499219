#pragma once

#include <string>

/// How a text is set. All characters of this host's fonts are equally wide.
struct GRxTextStyle {
    std::wstring fontName;
    double height = 0;

    /// The distance from one character to the next.
    double advance = 0;
};
