#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "kvx/api/IProducer.h"
#include "kvx/api/IdSet.h"

/// What a walk over everything that a producer offers has found.
struct GraphWalk {
    /// Every object once, each before its children, and these before its views, styles and textures.
    KVX::IdSet ids;
    /// The children that each object handed out.
    std::unordered_map<KVX::UTF8String, KVX::IdSet> children;
    /// One line for each way in which the graph is broken.
    std::vector<std::string> problems;
};

/// The forms in which a run delivers bodies.
struct BodyForms {
    bool breps = false;
    bool meshes = false;  ///< One mesh for each body.
};

/// Loads the whole graph of a producer that has begun, asking for children in index order, and checks it. The body id
/// that closes an override path, and the objects that semantic PMI targets, are checked only where B-reps are
/// delivered; where meshes are too, a path that hides a body of a part may name one that is given as a mesh alone.
GraphWalk CheckGraph(KVX::IProducer& producer, BodyForms forms);
