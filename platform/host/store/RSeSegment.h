#pragma once

#include "host/store/RSeProcess.h"

/// A division of the host's object store.
class RSeSegment {
public:
    /// Whether the objects in the segment may be edited once they are made.
    bool IsEditable() const { return editable_; }

    // Authoring.
    void SetEditable(bool editable) { editable_ = editable; }

private:
    bool editable_ = true;
};

namespace RSe {

/// The segment of the objects that belong to no document.
inline RSeSegment& TransientSegment() { return RSeProcess::Current().State<RSeSegment>(); }

}  // namespace RSe
