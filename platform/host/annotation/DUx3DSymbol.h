#pragma once

#include <cstddef>
#include <vector>

#include "host/annotation/DUx3DAnnotation.h"
#include "host/annotation/DUx3daGDTLine.h"

struct DUxLeader {
    bool allAround = false;  ///< The leader has the circle that extends the symbol to the whole outline.
};

/// An annotation that is a symbol, on leaders or within the text of a general note.
class DUx3DSymbol : public DUx3DAnnotation {
public:
    using DUx3DAnnotation::DUx3DAnnotation;

    bool IsUnderGeneralNote() const { return underGeneralNote_; }

    std::size_t GetNumLeaders() const { return leaders_.size(); }

    /// Throws `std::out_of_range` at or beyond the count.
    const DUxLeader& GetLeader(std::size_t index) const { return leaders_.at(index); }

    // Authoring.
    void SetUnderGeneralNote(bool under) { underGeneralNote_ = under; }
    void AddLeader(const DUxLeader& leader) { leaders_.push_back(leader); }

private:
    bool underGeneralNote_ = false;
    std::vector<DUxLeader> leaders_;
};

/// A feature control frame. Its `DUxGDTState` depends on it.
class DUx3daGDTConstraint : public DUx3DSymbol {
public:
    DUx3daGDTConstraint() : DUx3DSymbol(DUx3daType::kFeatureControlFrame) {}

    /// The rows, from the top.
    const RSeVector<RSeRef<DUx3daGDTLine>>& DataLines() const { return lines_; }

    // Authoring.
    void AddDataLine(RSeRef<DUx3daGDTLine> line) { lines_.push_back(line); }

private:
    RSeVector<RSeRef<DUx3daGDTLine>> lines_;
};

/// A datum identifier. It depends on the `RDxString` by which frames name it, and its `DUxDatumIdState` on it.
class DUx3daDatumIdConstraint : public DUx3DSymbol {
public:
    DUx3daDatumIdConstraint() : DUx3DSymbol(DUx3daType::kDatumIdentifier) {}
};
