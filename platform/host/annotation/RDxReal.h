#pragma once

#include "host/document/RDxNode.h"

/// A number of the model. Lengths are in centimetres and angles in radians unless its holder says otherwise.
class RDxReal : public RDxNode {
public:
    explicit RDxReal(double value) : value_(value) {}

    double GetValue() const { return value_; }

private:
    double value_;
};
