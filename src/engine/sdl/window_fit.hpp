#pragma once

namespace quorl::engine {

// The largest window scale up to `wanted` whose 800 x 600 picture fits an area of
// areaW x areaH pixels (the display's usable area), never below 1. An area of no
// size (the display could not tell) leaves the scale as it is.
int FittingScale(int wanted, int areaW, int areaH);

}  // namespace quorl::engine
