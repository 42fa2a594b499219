#pragma once

#include "host/annotation/RDxString.h"

/// The computed state of a datum identifier; a dependent of the identifier.
class DUxDatumIdState : public RDxNode {
public:
    explicit DUxDatumIdState(RSeRef<RDxString> datumId) : datumId_(datumId) {}

    /// The datum's letter; may be empty.
    RSeRef<RDxString> GetDatumIdString() const { return datumId_; }

private:
    RSeRef<RDxString> datumId_;
};
