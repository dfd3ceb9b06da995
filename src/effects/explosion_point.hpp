#pragma once
// Where a world point shows on screen, 2.7 pixels per world unit with y
// downward: (2.7 (x + a), 2.7 (b - y)). The plain view uses a = 155 and
// b = 110; each kind of explosion shifts its point with offsets of its own.
#include "engine/core/r3d.hpp"

namespace quorl {

inline engine::Vec2 ExplosionPoint(double x, double y, double a = 155, double b = 110) {
  return engine::Helper::Vector2(float(2.7 * (x + a)), float(2.7 * (b - y)));
}

}  // namespace quorl
