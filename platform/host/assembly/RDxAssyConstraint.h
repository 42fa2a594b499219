#pragma once

#include <array>
#include <cstddef>

#include "host/assembly/RDxComponentInstance.h"
#include "host/document/RDxGeometry3.h"

/// One side of a constraint: geometry of an occurrence, or of the assembly itself.
class RDxAssyConstraintOperand {
public:
    RDxAssyConstraintOperand(RSeRef<RDxComponentInstance> instance, RSeRef<RDxGeometry3> geometry)
        : instance_(instance), geometry_(geometry) {}

    /// Empty for the assembly's own geometry.
    RSeRef<RDxComponentInstance> GetInst() const { return instance_; }
    RSeRef<RDxGeometry3> GetGeom() const { return geometry_; }

private:
    RSeRef<RDxComponentInstance> instance_;
    RSeRef<RDxGeometry3> geometry_;
};

/// Ties two operands together. Work geometry depends on the constraints that position it.
class RDxAssyConstraint : public RDxNode {
public:
    RDxAssyConstraint(const RDxAssyConstraintOperand& first, const RDxAssyConstraintOperand& second)
        : operands_{first, second} {}

    /// Throws `std::out_of_range` beyond 1.
    const RDxAssyConstraintOperand& GetOperand(std::size_t index) const { return operands_.at(index); }

private:
    std::array<RDxAssyConstraintOperand, 2> operands_;
};
