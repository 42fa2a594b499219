#pragma once

#include "host/annotation/DUx3DAnnotation.h"
#include "host/annotation/RDxString.h"

/// A note about the part as a whole. The n-th placeholder in its text stands for the n-th child of its text node.
class DUx3daGeneralNoteConstraint : public DUx3DAnnotation {
public:
    explicit DUx3daGeneralNoteConstraint(RSeRef<RDxString> text)
        : DUx3DAnnotation(DUx3daType::kGeneralNote), text_(text) {}

    /// May be empty.
    RSeRef<RDxString> GetText() const { return text_; }

private:
    RSeRef<RDxString> text_;
};
