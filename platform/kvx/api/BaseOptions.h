#pragma once

namespace KVX {

/// The base of every producer's options.
class BaseOptions {
public:
    virtual ~BaseOptions() = default;

protected:
    BaseOptions() = default;
    BaseOptions(const BaseOptions&) = default;
    BaseOptions& operator=(const BaseOptions&) = default;
};

}  // namespace KVX
