/*
 * Builds small kernel bodies by hand: vertices, edges and faces that refer to each other by index
 * in the order of adding, and facets worked out here at a fine and a coarse tolerance. Each public
 * function adds its topology and then ends in Finished, which names what is there. The index lists
 * in the code depend on the order in which the loops add things, so neither can change alone.
 */
#include "builders/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "host/kernel/entity_iterator.h"

namespace samples {
namespace {

using Quad = std::array<std::size_t, 4>;

// A name pairs a kind with a number that starts at 0 for each kind, so face 0 and edge 0 stay
// distinct.
template <typename T>
void NameAll(BODY& body, int kind) {
    int index = 0;
    for (T& entity : BRK::entity_iterator<T>(&body)) entity.SetPersistentNames({{kind, index++}});
}

// Has to come last: an entity added after it would have no name.
std::unique_ptr<BODY> Finished(std::unique_ptr<BODY> body) {
    body->Add(LUMP());
    NameAll<FACE>(*body, 1);
    NameAll<EDGE>(*body, 2);
    NameAll<VERTEX>(*body, 3);
    return body;
}

/// Adds a face whose facets at a tolerance are those that `tessellate` gives for it.
template <typename Tessellator>
void AddFace(BODY& body, std::vector<std::size_t> edges, Tessellator tessellate) {
    std::vector<BRK::Facets> tessellations;
    for (const double tolerance : {kFineTolerance, kCoarseTolerance}) {
        BRK::Facets& facets = tessellations.emplace_back();
        // Set before the call, as the round shapes take their number of spokes from it.
        facets.tolerance = tolerance;
        tessellate(facets);
    }
    body.Add(FACE(std::move(edges))).SetTessellations(std::move(tessellations));
}

void AddVertex(BRK::Facets& facets, const OxGePoint3d& p, const OxGeVector3d& n, double u, double v) {
    facets.vertices.push_back({static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
    facets.normals.push_back({static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z)});
    facets.texCoords.push_back({static_cast<float>(u), static_cast<float>(v)});
}

/// `corners` run counter-clockwise as seen from outside.
void AddRectangle(BODY& body, const Quad& corners, const Quad& edges) {
    // Reads positions from the body, so the four vertices must be in it already.
    const auto at = [&](std::size_t i) { return body.Vertex(corners.at(i)).Position(); };
    const OxGeVector3d normal = (at(1) - at(0)).crossProduct(at(3) - at(0)).normal();
    AddFace(body, {edges.begin(), edges.end()}, [&](BRK::Facets& facets) {
        AddVertex(facets, at(0), normal, 0, 0);
        AddVertex(facets, at(1), normal, 1, 0);
        AddVertex(facets, at(2), normal, 1, 1);
        AddVertex(facets, at(3), normal, 0, 1);
        facets.indices = {0, 1, 2, 0, 2, 3};
    });
}

/// Unit vectors to the corners of the regular polygon with the fewest sides that stays within `tolerance` of a circle.
std::vector<OxGeVector3d> Spokes(double radius, double tolerance) {
    // A chord over twice the angle h lies radius * (1 - cos h) inside the circle at its middle,
    // and this solves that for h. For radius 1 and tolerance 0.1, h is about 0.451 and pi / h
    // about 6.97, so there are 7 sides. A tolerance at or above the radius is clamped to a quarter
    // turn, which would give 2 sides, hence the minimum of 3.
    const double halfStep = std::acos(std::max(1 - tolerance / radius, 0.0));
    const int count = std::max(3, static_cast<int>(std::ceil(std::numbers::pi / halfStep)));
    std::vector<OxGeVector3d> spokes;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        spokes.emplace_back(std::cos(angle), std::sin(angle), 0);
    }
    return spokes;
}

/// The surface that the line between two (radius, z) points sweeps about the vertical through `base`. The material is
/// on the left of the line.
void TessellateBand(BRK::Facets& facets, const std::vector<OxGeVector3d>& spokes, const OxGePoint3d& base,
                    const OxGePoint2d& from, const OxGePoint2d& to) {
    const OxGeVector3d& up = OxGeVector3d::kZAxis;
    const auto count = static_cast<std::uint32_t>(spokes.size());
    // The seam is there twice, since the texture meets itself along it.
    for (std::uint32_t i = 0; i <= count; ++i) {
        const OxGeVector3d& spoke = spokes[i % count];
        const double u = static_cast<double>(i) / count;
        // The line's direction turned a quarter to the right, away from the material. A line
        // straight up gives the spoke itself, and one that runs outward at constant height gives
        // straight down.
        const OxGeVector3d normal = ((to.y - from.y) * spoke + (from.x - to.x) * up).normal();
        AddVertex(facets, base + from.x * spoke + from.y * up, normal, u, 0);
        AddVertex(facets, base + to.x * spoke + to.y * up, normal, u, 1);
    }
    // Vertices come in pairs, even ones on `from` and odd ones on `to`. With 7 spokes there are
    // 16, and the last step, i = 12, reaches 14 and 15, the second pair at the seam.
    for (std::uint32_t i = 0; i < 2 * count; i += 2) {
        facets.indices.insert(facets.indices.end(), {i, i + 2, i + 3, i, i + 3, i + 1});
    }
}

void TessellateDisc(BRK::Facets& facets, double radius, const OxGePoint3d& centre, const OxGeVector3d& normal) {
    std::vector<OxGeVector3d> spokes = Spokes(radius, facets.tolerance);
    // Seen from below the spokes run clockwise, so a disc that faces down takes them reversed.
    if (normal.z < 0) std::ranges::reverse(spokes);
    for (const OxGeVector3d& spoke : spokes) {
        AddVertex(facets, centre + radius * spoke, normal, (1 + spoke.x) / 2, (1 + spoke.y) / 2);
    }
    // A fan from the first vertex: 7 spokes give 5 triangles.
    for (std::uint32_t i = 2; i < spokes.size(); ++i) facets.indices.insert(facets.indices.end(), {0, i - 1, i});
}

}  // namespace

std::unique_ptr<BODY> Box(const OxGeVector3d& size, const OxGePoint3d& corner) {
    auto body = std::make_unique<BODY>();
    // With x changing fastest, corner i is on the far side in x when bit 0 is set, in y for bit 1,
    // in z for bit 2.
    for (const double z : {0.0, size.z}) {
        for (const double y : {0.0, size.y}) {
            for (const double x : {0.0, size.x}) body->Add(VERTEX(corner + OxGeVector3d(x, y, z)));
        }
    }
    // Edges 0 to 3 run along x, 4 to 7 along y and 8 to 11 along z. Edge 6, for example, joins
    // corners 4 and 6.
    for (const std::size_t axisBit : {1U, 2U, 4U}) {
        for (std::size_t start = 0; start < 8; ++start) {
            if ((start & axisBit) == 0) body->Add(EDGE(start, start | axisBit));
        }
    }
    // Each edge listed joins the corner at its place to the next one: here 8 is 0-4, 6 is 4-6, 10
    // is 6-2 and 4 is 2-0.
    AddRectangle(*body, {0, 4, 6, 2}, {8, 6, 10, 4});
    AddRectangle(*body, {1, 3, 7, 5}, {5, 11, 7, 9});
    AddRectangle(*body, {0, 1, 5, 4}, {0, 9, 2, 8});
    AddRectangle(*body, {2, 6, 7, 3}, {10, 3, 11, 1});
    AddRectangle(*body, {0, 2, 3, 1}, {4, 1, 5, 0});
    AddRectangle(*body, {4, 5, 7, 6}, {2, 7, 3, 6});
    return Finished(std::move(body));
}

std::unique_ptr<BODY> Cylinder(double radius, double height, const OxGePoint3d& base) {
    const OxGePoint3d top = base + height * OxGeVector3d::kZAxis;
    auto body = std::make_unique<BODY>();
    body->Add(VERTEX(base + radius * OxGeVector3d::kXAxis));
    body->Add(VERTEX(top + radius * OxGeVector3d::kXAxis));
    body->Add(EDGE(0, 0));
    body->Add(EDGE(1, 1));
    // The side and both discs use the same radius and tolerance, so their rims have the same
    // points.
    AddFace(*body, {0, 1}, [&](BRK::Facets& facets) {
        TessellateBand(facets, Spokes(radius, facets.tolerance), base, {radius, 0}, {radius, height});
    });
    AddFace(*body, {0}, [&](BRK::Facets& facets) { TessellateDisc(facets, radius, base, -OxGeVector3d::kZAxis); });
    AddFace(*body, {1}, [&](BRK::Facets& facets) { TessellateDisc(facets, radius, top, OxGeVector3d::kZAxis); });
    return Finished(std::move(body));
}

// The profile is a closed loop of (radius, z) points with the material on its left: (1, 0), (2,
// 0), (2, 3), (1, 3) makes a ring. It must not be empty, as the search for the widest point needs
// an element.
std::unique_ptr<BODY> Turned(const std::vector<OxGePoint2d>& profile) {
    // Neighbouring faces meet without a gap only when all have the same spokes.
    const double widest = std::ranges::max(profile, {}, &OxGePoint2d::x).x;
    auto body = std::make_unique<BODY>();
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const std::size_t next = (i + 1) % profile.size();
        body->Add(VERTEX({profile[i].x, 0, profile[i].y}));
        body->Add(EDGE(i, i));
        // Edge `next` is added only in the following pass, except that the last face returns to
        // edge 0. The face is given just the index.
        AddFace(*body, {i, next}, [&](BRK::Facets& facets) {
            TessellateBand(facets, Spokes(widest, facets.tolerance), OxGePoint3d::kOrigin, profile[i], profile[next]);
        });
    }
    return Finished(std::move(body));
}

std::unique_ptr<BODY> Sheet(double width, double height, const OxGePoint3d& corner) {
    auto body = std::make_unique<BODY>();
    for (const OxGeVector3d& offset : {OxGeVector3d(), {width, 0, 0}, {width, height, 0}, {0, height, 0}}) {
        body->Add(VERTEX(corner + offset));
    }
    for (std::size_t i = 0; i < 4; ++i) body->Add(EDGE(i, (i + 1) % 4));
    AddRectangle(*body, {0, 1, 2, 3}, {0, 1, 2, 3});
    return Finished(std::move(body));
}

std::unique_ptr<BODY> Wire(const std::vector<OxGePoint3d>& points) {
    auto body = std::make_unique<BODY>();
    for (const OxGePoint3d& point : points) body->Add(VERTEX(point));
    // Starting at 1 also suits an empty list or a single point, which give no edges.
    for (std::size_t i = 1; i < points.size(); ++i) body->Add(EDGE(i - 1, i));
    return Finished(std::move(body));
}

}  // namespace samples
