/*
 * Places model vertices in the world and projects world points through one fixed camera.
 * WorldToScreen and ViewProjection express the same camera, one as pixels and one as a matrix, so
 * a change to the view or the 800 x 600 screen must be made in both.
 */
#include "engine/core/transform.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace quorl::engine {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;
}

glm::mat3 RotationMatrix(const Vec3& d) {
  float ca = std::cos(d.x * kDeg), sa = std::sin(d.x * kDeg);
  float cb = std::cos(d.y * kDeg), sb = std::sin(d.y * kDeg);
  float cc = std::cos(d.z * kDeg), sc = std::sin(d.z * kDeg);
  // glm is column-major: mat3(col0, col1, col2).
  glm::mat3 rx(glm::vec3(1, 0, 0), glm::vec3(0, ca, sa), glm::vec3(0, -sa, ca));
  glm::mat3 ry(glm::vec3(cb, 0, -sb), glm::vec3(0, 1, 0), glm::vec3(sb, 0, cb));
  glm::mat3 rz(glm::vec3(cc, sc, 0), glm::vec3(-sc, cc, 0), glm::vec3(0, 0, 1));
  // With column vectors the z turn acts first, then y, then x; another order gives other poses.
  return rx * ry * rz;
}

glm::vec3 PlaceVertex(const glm::vec3& v, const Vec3& position, const Vec3& rotation, const Vec3& scale,
                      const Vec3& pivot) {
  // The pivot is taken off before scaling and turning, so a vertex at the pivot lands exactly on
  // position.
  glm::vec3 local = (v - glm::vec3(pivot.x, pivot.y, pivot.z)) * glm::vec3(scale.x, scale.y, scale.z);
  return glm::vec3(position.x, position.y, position.z) + RotationMatrix(rotation) * local;
}

glm::vec3 ForwardOf(const Vec3& rotation) { return RotationMatrix(rotation) * glm::vec3(1, 0, 0); }

glm::vec3 WorldToScreen(const glm::vec3& w) {
  float depth = w.z - Camera::kZ;
  float f = 300.0f / std::tan(Camera::kFovYDegrees * 0.5f * kDeg);  // pixels per unit at depth 1
  // Meaningful for points ahead of the camera, where depth is above 0.
  return {400.0f + f * (w.x - Camera::kX) / depth, 300.0f - f * (w.y - Camera::kY) / depth, depth};
}

glm::mat4 ViewProjection() {
  glm::mat4 view(1.0f);
  view[2][2] = -1.0f;  // world z into the screen is -z for OpenGL
  view = glm::translate(view, glm::vec3(-Camera::kX, -Camera::kY, -Camera::kZ));
  glm::mat4 proj = glm::perspective(Camera::kFovYDegrees * kDeg, 800.0f / 600.0f, Camera::kNear, Camera::kFar);
  return proj * view;
}

}  // namespace quorl::engine
