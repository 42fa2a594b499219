/*
 * Declares a single query that an implementing class has to answer itself.
 */
#pragma once

namespace KVX {

class IVisible {
public:
    virtual ~IVisible() = default;

    virtual bool IsVisible() const = 0;
};

}  // namespace KVX
