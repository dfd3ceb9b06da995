#include "engine/sdl/window_fit.hpp"

#include <algorithm>

namespace quorl::engine {

int FittingScale(int wanted, int areaW, int areaH) {
  wanted = std::max(1, wanted);
  if (areaW <= 0 || areaH <= 0) return wanted;
  return std::clamp(std::min(areaW / 800, areaH / 600), 1, wanted);
}

}  // namespace quorl::engine
