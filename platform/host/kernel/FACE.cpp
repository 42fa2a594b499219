/*
 * Keeps a face's shape digest in step with its facets: both ways of changing them end in
 * UpdateShapeDigest.
 */
#include "host/kernel/FACE.h"

#include "host/kernel/ShapeEdits.h"

void FACE::SetTessellations(std::vector<BRK::Facets> tessellations) {
    tessellations_ = std::move(tessellations);
    UpdateShapeDigest();
}

void FACE::TransformBy(const OxGeMatrix3d& matrix) {
    for (BRK::Facets& facets : tessellations_) facets.TransformBy(matrix);
    UpdateShapeDigest();
}

void FACE::UpdateShapeDigest() {
    // Without this, a body could go on returning the digest it has cached.
    BRK::NoteShapeEdit();
    BRK::Digest digest;
    // An untessellated face gets the digest's starting value, the same as a new face.
    if (!tessellations_.empty()) {
        for (const GRxPoint3f& vertex : tessellations_.front().vertices) digest.AddPoint(vertex);
    }
    shapeDigest_ = digest.Value();
}
