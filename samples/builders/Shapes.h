#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "host/geometry/OxGePoint2d.h"
#include "host/geometry/OxGePoint3d.h"
#include "host/geometry/OxGeVector3d.h"
#include "host/kernel/BODY.h"

/// Kernel bodies of one lump. Their faces have outward facets with normals and texture coordinates at both tolerances.
/// Face i has the one persistent name {1, i}, edge i {2, i} and vertex i {3, i}.
namespace samples {

inline constexpr double kFineTolerance = 0.005;
inline constexpr double kCoarseTolerance = 0.05;

/// The faces of a box, in the kernel's order.
enum BoxFace : std::size_t { kLeftFace, kRightFace, kFrontFace, kBackFace, kBottomFace, kTopFace };

/// A solid from `corner` to `corner + size`.
/// - Faces: -x, +x, -y, +y, -z, +z; two triangles over four vertices each.
/// - Vertex i lies on the far side in x when bit 0 of i is set, in y for bit 1, in z for bit 2.
/// - Edges: along x (0-1, 2-3, 4-5, 6-7), along y (0-2, 1-3, 4-6, 5-7), along z (0-4, 1-5, 2-6, 3-7).
std::unique_ptr<BODY> Box(const OxGeVector3d& size, const OxGePoint3d& corner = {});

/// A solid that rises along z from the centre `base`. Faces: side, bottom, top. Edges and vertices: bottom, top.
std::unique_ptr<BODY> Cylinder(double radius, double height, const OxGePoint3d& base = {});

/// The solid that a polygon sweeps about the z axis. Its corners are (radius, z), off the axis and counter-clockwise.
/// Corner i gives vertex i on the x side and the circular edge i; face i lies between edges i and i + 1.
std::unique_ptr<BODY> Turned(const std::vector<OxGePoint2d>& profile);

/// One rectangular face that looks up the z axis. Its vertices and edges run counter-clockwise from `corner`.
std::unique_ptr<BODY> Sheet(double width, double height, const OxGePoint3d& corner = {});

/// Straight edges from each point to the next, and no face.
std::unique_ptr<BODY> Wire(const std::vector<OxGePoint3d>& points);

}  // namespace samples
