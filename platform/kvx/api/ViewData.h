#pragma once

#include "kvx/api/Vector.h"

namespace KVX {

/// Which way is up, and which way the model faces.
class ViewData {
public:
    const Vector& UpVector() const { return up_; }
    const Vector& FrontVector() const { return front_; }

    void SetUpVector(const Vector& up) { up_ = up; }
    void SetFrontVector(const Vector& front) { front_ = front; }

private:
    Vector up_;
    Vector front_;
};

}  // namespace KVX
