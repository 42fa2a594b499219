/*
 * Checks that an annotation mesh built from flat lists of coordinates and triangle indices serves
 * its vertices and triangles, has no normals, and refuses a vertex or polygon index at the count.
 */
#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geometry/mesh/VelkorAnnotationMesh.h"
#include "support/MeshReading.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(AnnotationMesh, HasVerticesAndTrianglesAndNothingElse) {
    const VelkorAnnotationMesh mesh("id", "Text", 4, 2, {0, 0, 0, 1, 0, 0, 1, 2, 3, 0, 1, 0}, {0, 1, 2, 0, 2, 3});

    EXPECT_EQ(mesh.VertexAt(2), (KVX::PolygonVertex{1, 2, 3}));
    EXPECT_THAT(IndicesOf(mesh, &KVX::IPolygon::VertexIndices),
                ElementsAre(ElementsAre(0, 1, 2), ElementsAre(0, 2, 3)));
    EXPECT_THAT(IndicesOf(mesh, &KVX::IPolygon::NormalIndices), Each(IsEmpty()));
    // The mesh holds no normals, yet asking for one gives a default normal instead of throwing.
    EXPECT_EQ(mesh.VertexNormalAt(7), KVX::Normal());

    std::unique_ptr<KVX::IPolygon> polygon;
    EXPECT_THROW(mesh.VertexAt(4), std::out_of_range);
    EXPECT_THROW(mesh.PolygonAt(2, polygon), std::out_of_range);
}

}  // namespace
