#include "host/kernel/BODY.h"

#include "host/geometry/OxGeMatrix3d.h"

void BODY::TransformBy(const OxGeMatrix3d& matrix) {
    for (VERTEX& vertex : All<VERTEX>()) vertex.position_ = matrix * vertex.position_;
    for (FACE& face : All<FACE>()) {
        for (BRK::Facets& facets : face.tessellations_) facets.TransformBy(matrix);
    }
}
