#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/transform.hpp"

namespace quorl::engine {
namespace {

TEST(Camera, PlaneZ205LandsOnItsScreenPixels) {
  const glm::vec2 points[] = {{-155, 110}, {0, 0}, {141, -90}, {-100, 80}, {60, -50}};
  for (auto p : points) {
    glm::vec3 s = WorldToScreen({p.x, p.y, 205});
    EXPECT_NEAR(s.x, 2.7f * (p.x + 155), 0.05f) << p.x << "," << p.y;
    EXPECT_NEAR(s.y, 2.7f * (110 - p.y), 0.05f) << p.x << "," << p.y;
    // The GL matrix must agree with the pixel mapping.
    glm::vec4 clip = ViewProjection() * glm::vec4(p.x, p.y, 205, 1);
    float px = (clip.x / clip.w * 0.5f + 0.5f) * 800.0f;
    float py = (1.0f - (clip.y / clip.w * 0.5f + 0.5f)) * 600.0f;
    EXPECT_NEAR(px, s.x, 0.05f);
    EXPECT_NEAR(py, s.y, 0.05f);
    EXPECT_GT(clip.z / clip.w, -1.0f);
    EXPECT_LT(clip.z / clip.w, 1.0f);
  }
}

glm::vec3 Turn(Vec3 rotation, glm::vec3 axis) { return RotationMatrix(rotation) * axis; }

TEST(Rotation, TheGamesOwnNumbersComeOutRight) {
  // Player boat: nose on +y, tower on +z; faces +x and lifts its nose when speedY > 0.
  float speedY = 1;
  glm::vec3 nose = Turn({270, -4 * speedY, 270}, {0, 1, 0});
  EXPECT_NEAR(nose.x, 1, 0.01f);
  EXPECT_GT(nose.y, 0.05f);
  EXPECT_NEAR(Turn({270, 0, 270}, {0, 0, 1}).y, 1, 1e-5f);  // tower up

  // Enemy: bow on +x; faces -x and its forward step climbs when pitch > 0.
  glm::vec3 fwd = ForwardOf({0, 180, 10 * 0.5f});
  EXPECT_LT(fwd.x, -0.9f);
  EXPECT_GT(fwd.y, 0.05f);

  // Player torpedo: nose on +y; (0, 0, -90) flies +x level, (0, 0, -80) climbs.
  glm::vec3 level = Turn({0, 0, -90}, {0, 1, 0});
  EXPECT_NEAR(level.x, 1, 1e-5f);
  EXPECT_NEAR(level.y, 0, 1e-5f);
  EXPECT_GT(Turn({0, 0, -80}, {0, 1, 0}).y, 0.1f);

  // Enemy torpedo: (0, 0, 90 - 10 turn) faces -x and climbs when turn > 0.
  glm::vec3 et = Turn({0, 0, 90 - 10 * 0.5f}, {0, 1, 0});
  EXPECT_LT(et.x, -0.9f);
  EXPECT_GT(et.y, 0.05f);

  // A prop turned about x moves to smaller x with a negative forward step.
  EXPECT_LT(ForwardOf({-15, 0, 0}).x * -2.0f, 0);
}

TEST(Rotation, VertexPlacementAppliesPivotScaleRotationPosition) {
  glm::vec3 v = PlaceVertex({10, 0, 0}, {100, 5, 205}, {0, 0, 90}, {0.5f, 0.5f, 0.5f}, {2, 0, 0});
  // (10 - 2) * 0.5 = 4 along x, turned to +y.
  EXPECT_NEAR(v.x, 100, 1e-4f);
  EXPECT_NEAR(v.y, 9, 1e-4f);
  EXPECT_NEAR(v.z, 205, 1e-4f);
}

}  // namespace
}  // namespace quorl::engine
