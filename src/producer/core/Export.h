#pragma once

/// Marks a class that the shared library exports. Everything else in it is hidden.
#define VELKOR_EXPORT __attribute__((visibility("default")))
