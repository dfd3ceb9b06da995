#pragma once

namespace quorl {

struct Game;

// The base "zakladna" going up in m5: four blasts around it every frame.
void BaseExplosions(Game& g);

}  // namespace quorl
