#pragma once
#include <array>
#include <cstdint>

namespace quorl::engine {

struct Vec2 {
  float x = 0, y = 0;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color&) const = default;
};

// Six 32-bit words as the pointer query returns them: [0] buttons, [1] x, [2] y.
using MouseRecord = std::array<std::int32_t, 6>;

}  // namespace quorl::engine
