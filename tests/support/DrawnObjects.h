#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "kvx/api/IBrep.h"
#include "kvx/api/IView.h"
#include "support/Graph.h"

/// One thing that a consumer draws: a B-rep (also one that a feature override puts in place of a body), a mesh, a work
/// feature, or a callout as a whole and then each of its elements, once for every occurrence that places it.
struct DrawnObject {
    /// The labels of the instances that place it, from the root down: "Stand:1/Stand_Welds:1".
    std::string path;
    std::string label;
    /// "brep", "mesh", "work-plane", ... as `KVX::ObjectUtil::KindName` has it.
    std::string kind;
    /// The box "(0, 0, 0) to (1, 1, 1)" where the graph places the object, or "" when it has no extent.
    std::string box;
    bool shown = false;
    /// Each colour that some face, polygon or element shows, "#rrggbb" or "#rrggbbaa", in order of first appearance;
    /// "" stands for the parts that no style reaches.
    std::vector<std::string> colours;

    friend bool operator==(const DrawnObject&, const DrawnObject&) = default;
};

std::ostream& operator<<(std::ostream& stream, const DrawnObject& object);

/// What a consumer draws of a delivered graph, as the graph says it: in the master view, or with one of a part's design
/// views applied to that part wherever it stands.
///
/// Below each assembly, a node is the instance, body or mesh at the end of a path of ids from that assembly; its
/// visibility and style come from the outermost assembly that overrides that path, else from the node itself. An
/// object is shown when it and every node above it are. The first style from the top colours what lies below all over,
/// and so does an assembly's or the view's style for the object itself; where there is none, faces and polygons show
/// their own styles, else their object's. A path that a feature override replaces is not drawn. A member of the view
/// takes the view's visibility in place of its own, and the view's styles where it gives any.
std::vector<DrawnObject> WhatIsDrawn(const Graph& graph, const KVX::IView* view = nullptr);

/// The styles of each face of the B-rep, in the kernel's order; an empty set where the face has none of its own.
std::vector<KVX::IdSet> FaceStylesOf(const KVX::IBrep& brep);

/// The objects of one kind, in the order drawn.
std::vector<DrawnObject> OfKind(const std::vector<DrawnObject>& objects, const std::string& kind);
