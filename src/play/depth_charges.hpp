#pragma once
// The sinking depth charges of the depth-charge levels.

namespace quorl {

struct Game;

// Charges 1 to 7 sink and drift left, then burst at the bottom or on the boat.
void MoveDepthCharges(Game& g);

}  // namespace quorl
