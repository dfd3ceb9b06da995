#pragma once
#include <string>

namespace quorl::engine {

struct FittedScale {
  int scale = 1;
  std::string note;  // for --verbose when the scale had to give way, else ""
};

// The largest window scale up to `wanted` whose 800 x 600 picture fits an area of
// areaW x areaH pixels (the display's usable area), never below 1. An area of no
// size (the display could not tell) leaves the scale as it is.
FittedScale FitScale(int wanted, int areaW, int areaH);

}  // namespace quorl::engine
