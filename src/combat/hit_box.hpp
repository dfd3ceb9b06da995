#pragma once
// The boxes of every hit test. All four sides are strict: a point exactly on
// an edge misses.

namespace quorl {

// How far a box reaches from its centre on each side, in world units.
struct HitBox {
  double left, right, below, above;
};

inline constexpr HitBox kPlayerBox{15, 15, 5, 5};
// Submarines and the ship face -x, so their boxes reach further that way.
inline constexpr HitBox kSubmarineBox{25, 20, 5, 5};
inline constexpr HitBox kShipBox{25, 20, 10, 10};

// Whether the point (x, y) lies inside the box centred on (cx, cy).
bool InHitBox(double x, double y, double cx, double cy, const HitBox& box);

}  // namespace quorl
