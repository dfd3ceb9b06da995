/*
 * Picks a whole-number window scale by the tighter side of the area.
 */
#include "engine/sdl/window_fit.hpp"

#include <algorithm>

namespace quorl::engine {

FittedScale FitScale(int wanted, int areaW, int areaH) {
  wanted = std::max(1, wanted);
  if (areaW <= 0 || areaH <= 0) return {wanted, ""};
  // Wanted 3 on 1920 x 1080: 1920 / 800 gives 2, 1080 / 600 gives 1, so the scale is 1.
  FittedScale fit{std::clamp(std::min(areaW / 800, areaH / 600), 1, wanted), ""};
  if (fit.scale != wanted)
    fit.note = "scale " + std::to_string(wanted) + " does not fit the screen's " + std::to_string(areaW) + " x " +
               std::to_string(areaH) + ", using " + std::to_string(fit.scale);
  return fit;
}

}  // namespace quorl::engine
