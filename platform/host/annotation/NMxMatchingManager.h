#pragma once

#include <cstddef>
#include <vector>

#include "host/kernel/MIxBODY.h"

/// One persistent name of a face, edge or vertex.
using NMxName = NMxPersistentIds::value_type;

/// The faces that go by one name: none when the face is gone, several when it was split.
class NMxFaceMatch {
public:
    MIxENTITY GetFace(std::size_t index) const { return faces_.at(index); }

private:
    friend class NMxMatchingManager;

    std::vector<MIxENTITY> faces_;
};

/// Finds the entities of one body by their persistent names.
class NMxMatchingManager {
public:
    explicit NMxMatchingManager(const MIxBODY& body) : body_(body) {}

    /// The faces, then the edges, then the vertices that have the name.
    std::vector<MIxENTITY> MatchName(const NMxName& name) const;

    /// False when no face has the name.
    bool MatchFaceName(const NMxName& name, NMxFaceMatch& match) const;

private:
    MIxBODY body_;
};
