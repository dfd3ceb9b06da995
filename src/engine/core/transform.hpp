#pragma once
#include <glm/glm.hpp>

#include "engine/core/types.hpp"

namespace quorl::engine {

// R = Rx(a) * Ry(b) * Rz(c), degrees, column vectors, right-handed formulas.
glm::mat3 RotationMatrix(const Vec3& degrees);

// Where a model-space vertex lands in the world.
glm::vec3 PlaceVertex(const glm::vec3& v, const Vec3& position, const Vec3& rotation, const Vec3& scale,
                      const Vec3& pivot);

// The direction MoveForward follows: R * (1, 0, 0).
glm::vec3 ForwardOf(const Vec3& rotation);

// The default camera: 45 degree vertical view along +z, placed so that the
// plane z 205 maps to (2.7 (x + 155), 2.7 (110 - y)) on the 800 x 600 screen.
struct Camera {
  static constexpr float kX = -6.8519f, kY = -1.1111f, kZ = -63.246f;
  static constexpr float kFovYDegrees = 45.0f, kNear = 1.0f, kFar = 2000.0f;
};

// Screen pixel of a world point (top-left origin, y down); view depth in w.
glm::vec3 WorldToScreen(const glm::vec3& world);

// OpenGL clip space of a world point: view (z flipped, since world z runs
// into the screen) then perspective. Note the flip mirrors triangle winding.
glm::mat4 ViewProjection();

}  // namespace quorl::engine
