#pragma once

/// Marks a class that the shared library exports. Everything else in it is hidden.
#if defined(_WIN32)
// The library's own sources are built with VELKOR_PRODUCER_BUILD; its consumers import the classes.
#if defined(VELKOR_PRODUCER_BUILD)
#define VELKOR_EXPORT __declspec(dllexport)
#else
#define VELKOR_EXPORT __declspec(dllimport)
#endif
#else
#define VELKOR_EXPORT __attribute__((visibility("default")))
#endif
