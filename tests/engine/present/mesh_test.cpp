/*
 * Builds simple shapes, merges them under transforms and checks that the result is sound geometry.
 * A mesh is a set of parallel per-vertex arrays plus triangle indices in threes. The shared helper
 * checks that winding and normals agree, the property a merge can most easily break when it
 * mirrors or turns a part.
 */
#include "engine/present/mesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "support/test_support.h"

namespace engine {
namespace {

using testing_support::ExpectNear;

// Every triangle's winding must agree with the normals of its corners.
void ExpectTrianglesFaceTheirNormals(const Mesh& mesh) {
    // Comes first because the loop reads three indices at a time and uses them unchecked. A failed
    // assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(mesh.IsValid());
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    for (std::size_t t = 0; t < mesh.triangles.size(); t += 3) {
        std::uint32_t a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        // The cross product of two edges points to the side the winding faces, and its length is
        // zero for a triangle without area.
        glm::vec3 face =
            glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        // Such a triangle has no facing, so it is reported separately from a wrong normal.
        ASSERT_GT(glm::length(face), 0) << "degenerate triangle " << t / 3;
        for (std::uint32_t corner : {a, b, c})
            ASSERT_GT(glm::dot(face, mesh.normals[corner]), 0) << "triangle " << t / 3;
    }
}

TEST(Mesh, BuildersMakeValidOutwardShapes) {
    struct Case {
        const char* name;
        Mesh mesh;
        std::size_t triangles;
        glm::vec3 min, max;
    };
    // The cylinder's 48 triangles are 24 around the side and 12 in each cap, with its axis along
    // z. Segment counts of 8 and 12 divide by four, which lets corners land on both axes and the
    // bounds reach the full radius.
    const Case cases[] = {
        {"quad", Mesh::Quad(2, 1), 2, {-1, -0.5f, 0}, {1, 0.5f, 0}},
        {"box", Mesh::Box({1, 2, 3}), 12, {-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}},
        {"disc", Mesh::Disc(0.5f, 8), 8, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
        {"cylinder",
         Mesh::Cylinder(0.25f, 1, 12),
         48,
         {-0.25f, -0.25f, -0.5f},
         {0.25f, 0.25f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTrianglesFaceTheirNormals(c.mesh);
        EXPECT_EQ(c.mesh.triangleCount(), c.triangles);
        EXPECT_EQ(c.mesh.uvs.size(), c.mesh.vertices.size());
        ExpectNear(c.mesh.bounds().min(), c.min);
        ExpectNear(c.mesh.bounds().max(), c.max);
    }
}

TEST(Mesh, QuadFacesMinusZAndDiscFacesPlusZ) {
    EXPECT_EQ(Mesh::Quad().normals.front(), glm::vec3(0, 0, -1));
    EXPECT_EQ(Mesh::Disc().normals.front(), glm::vec3(0, 0, 1));
}

TEST(Mesh, TooFewSegmentsStillMakeAClosedShape) {
    // One segment is raised to three, the fewest that enclose an area.
    Mesh disc = Mesh::Disc(1, 1);
    EXPECT_EQ(disc.triangleCount(), 3u);
    ExpectTrianglesFaceTheirNormals(Mesh::Cylinder(1, 1, 0));
}

TEST(Mesh, EmptyMeshHasZeroBoundsAtOrigin) {
    Mesh mesh;
    EXPECT_TRUE(mesh.empty());
    EXPECT_EQ(mesh.bounds().center, glm::vec3(0));
    EXPECT_EQ(mesh.bounds().extents, glm::vec3(0));
}

TEST(Mesh, ValidityChecksAttributeSizesAndIndices) {
    Mesh mesh = Mesh::Quad();
    EXPECT_TRUE(mesh.IsValid());
    // A quad has vertices 0 to 3 and six indices, so this seventh index is wrong in both count and
    // value.
    mesh.triangles.push_back(4);
    EXPECT_FALSE(mesh.IsValid());  // not a multiple of three
    // Brings the count to nine, leaving the index out of range as the one remaining fault.
    mesh.triangles.insert(mesh.triangles.end(), {0, 1});
    EXPECT_FALSE(mesh.IsValid());  // index 4 names no vertex
    mesh = Mesh::Quad();
    // Colours may be absent, but once present there must be one for each vertex.
    mesh.colors.push_back(Color::Red());
    EXPECT_FALSE(mesh.IsValid());
}

TEST(Mesh, MergeOffsetsIndicesAndMovesVertices) {
    Mesh quad = Mesh::Quad();
    Mesh box = Mesh::Box();
    glm::mat4 right = glm::translate(glm::mat4(1), {10, 0, 0});
    // The scale applies first and the shift second, so a point p ends at 2p + (0, 5, 0).
    glm::mat4 up = glm::scale(glm::translate(glm::mat4(1), {0, 5, 0}), glm::vec3(2));

    // The null part in the middle is skipped and must not shift the indices of the box after it.
    Mesh merged = Mesh::Merge({{&quad, right}, {nullptr, right}, {&box, up}});

    ASSERT_TRUE(merged.IsValid());
    ASSERT_EQ(merged.vertexCount(), quad.vertexCount() + box.vertexCount());
    ASSERT_EQ(merged.triangles.size(), quad.triangles.size() + box.triangles.size());
    for (std::size_t i = 0; i < quad.triangles.size(); ++i)
        EXPECT_EQ(merged.triangles[i], quad.triangles[i]);
    // The box's vertices follow the quad's, so each of its indices grows by the quad's vertex
    // count.
    auto offset = static_cast<std::uint32_t>(quad.vertexCount());
    for (std::size_t i = 0; i < box.triangles.size(); ++i)
        EXPECT_EQ(merged.triangles[quad.triangles.size() + i], box.triangles[i] + offset);
    ExpectNear(merged.vertices[0], quad.vertices[0] + glm::vec3(10, 0, 0));
    ExpectNear(merged.vertices[offset], box.vertices[0] * 2.0f + glm::vec3(0, 5, 0));

    // Quad spans x 9.5..10.5, y -0.5..0.5; the doubled box spans -1..1 around (0, 5, 0).
    ExpectNear(merged.bounds().min(), {-1, -0.5f, -1});
    ExpectNear(merged.bounds().max(), {10.5f, 6, 1});
    ExpectTrianglesFaceTheirNormals(merged);
}

TEST(Mesh, MergeTurnsNormalsWithRotationAndKeepsMirroredPartsOutward) {
    Mesh quad = Mesh::Quad();
    glm::mat4 turned = glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(0, 1, 0));
    // Mirroring one axis reverses the winding, so the merge has to flip the triangles of such a
    // part to keep them facing along their normals.
    glm::mat4 mirrored = glm::scale(glm::mat4(1), {-1, 1, 1});
    glm::mat4 squashed = glm::scale(glm::mat4(1), {1, 1, 0.1f});

    Mesh merged = Mesh::Merge({{&quad, turned}});
    // The quad faces -z, and a quarter turn about y takes that to -x.
    ExpectNear(merged.normals[0], {-1, 0, 0});

    ExpectTrianglesFaceTheirNormals(Mesh::Merge({{&quad, mirrored}}));
    Mesh box = Mesh::Box();
    ExpectTrianglesFaceTheirNormals(Mesh::Merge({{&box, mirrored}, {&box, squashed}}));
}

// When one part has an attribute, the merged mesh needs it for all vertices. The plain quad fills
// slots 0 to 3 with white and zero coordinates, and the tinted one keeps its own values from slot
// 4.
TEST(Mesh, MergeFillsMissingColoursAndUvs) {
    Mesh plain = Mesh::Quad();
    plain.uvs.clear();
    Mesh tinted = Mesh::Quad();
    tinted.colors.assign(tinted.vertexCount(), Color::Red());

    Mesh merged = Mesh::Merge({{&plain, glm::mat4(1)}, {&tinted, glm::mat4(1)}});

    ASSERT_TRUE(merged.IsValid());
    ASSERT_EQ(merged.colors.size(), 8u);
    EXPECT_EQ(merged.colors[0], Color::White());
    EXPECT_EQ(merged.colors[4], Color::Red());
    ASSERT_EQ(merged.uvs.size(), 8u);
    EXPECT_EQ(merged.uvs[0], glm::vec2(0));
    EXPECT_EQ(merged.uvs[4], tinted.uvs[0]);
}

TEST(Mesh, MergeOfNothingIsEmpty) {
    EXPECT_TRUE(Mesh::Merge({}).empty());
    // A list holding only a null mesh also gives a valid result.
    EXPECT_TRUE(Mesh::Merge({{nullptr, glm::mat4(1)}}).IsValid());
}

}  // namespace
}  // namespace engine
