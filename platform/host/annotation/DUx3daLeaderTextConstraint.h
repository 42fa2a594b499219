#pragma once

#include "host/annotation/DUx3DAnnotation.h"

class RDxString;

/// A text at the end of a leader.
class DUx3daLeaderTextConstraint : public DUx3DAnnotation {
public:
    DUx3daLeaderTextConstraint(DUx3daType type, RSeRef<RDxString> text) : DUx3DAnnotation(type), text_(text) {}

    RSeRef<RDxString> GetLeaderText() const { return text_; }

private:
    RSeRef<RDxString> text_;
};
