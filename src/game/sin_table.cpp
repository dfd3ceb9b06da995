#include <cmath>

#include "game/game_state.hpp"
#include "game/sin_table.hpp"

namespace quorl {

void BuildSinTable(GameState& s) {
  for (int d = -360; d <= 360; ++d) {
    double v = std::sin(double(d) / 180.0 * 3.14159265);
    // Four decimals, halves to even, as a fixed-point number.
    s.sinTable[d].raw = std::int64_t(std::nearbyint(v * 10000.0));
  }
}

double SinTableAt(const GameState& s, int degree) {
  if (degree < -360 || degree > 360) return 0;
  return s.sinTable[degree].value();
}

}  // namespace quorl
