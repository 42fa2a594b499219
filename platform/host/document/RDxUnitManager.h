#pragma once

#include "host/document/RDxUnitSimple.h"

/// The units in which a document shows its values. Either may be empty.
class RDxUnitSystem {
public:
    RSeRef<RDxUnitSimple> Length() const { return length_; }
    RSeRef<RDxUnitSimple> Angle() const { return angle_; }

    // Authoring.
    void SetLength(RSeRef<RDxUnitSimple> unit) { length_ = unit; }
    void SetAngle(RSeRef<RDxUnitSimple> unit) { angle_ = unit; }

private:
    RSeRef<RDxUnitSimple> length_;
    RSeRef<RDxUnitSimple> angle_;
};

class RDxUnitSystemManager {
public:
    RDxUnitSystem& CurrentUnitSystem() { return current_; }

private:
    RDxUnitSystem current_;
};

/// A document's unit settings.
class RDxUnitManager : public RSeObject {
public:
    RDxUnitSystemManager& System() { return system_; }

private:
    RDxUnitSystemManager system_;
};
