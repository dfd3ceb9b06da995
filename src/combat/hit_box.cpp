/*
 * Compares a point with a box's four sides, measured from its centre.
 */
#include "combat/hit_box.hpp"

namespace quorl {

bool InHitBox(double x, double y, double cx, double cy, const HitBox& box) {
  return cx - box.left < x && x < cx + box.right && cy - box.below < y && y < cy + box.above;
}

}  // namespace quorl
