/*
 * Transforms a body's vertices and faces, and digests its shape on demand, keeping the result
 * until the edit count changes.
 */
#include "host/kernel/BODY.h"

#include "host/geometry/OxGeMatrix3d.h"
#include "host/kernel/Digest.h"

void BODY::TransformBy(const OxGeMatrix3d& matrix) {
    BRK::NoteShapeEdit();
    for (VERTEX& vertex : All<VERTEX>()) vertex.position_ = matrix * vertex.position_;
    // Edges need no step of their own, as they hold vertex positions in the body rather than
    // coordinates.
    for (FACE& face : All<FACE>()) face.TransformBy(matrix);
}

std::uint64_t BODY::ShapeDigest() const {
    if (shapeDigestEdits_ != BRK::ShapeEdits()) {
        shapeDigest_ = MeasureShape();
        shapeDigestEdits_ = BRK::ShapeEdits();
    }
    return shapeDigest_;
}

std::uint64_t BODY::MeasureShape() const {
    BRK::Digest digest;
    for (const VERTEX& vertex : std::get<std::deque<VERTEX>>(entities_)) digest.AddPoint(vertex.Position());
    // Uses the digest each face keeps, so the cost does not grow with the facets. The order of
    // entities affects the result.
    for (const FACE& face : std::get<std::deque<FACE>>(entities_)) digest.Add(face.shapeDigest_);
    return digest.Value();
}
