// Placeholders until the explosion module lands.
#include "effects/explosions.hpp"

namespace quorl {

void InitExplosions(ExplosionPool&, engine::R3D&, const std::string&, const std::string&) {}
std::int16_t FindFreeExplosion(const ExplosionPool&) { return -1; }
void SpawnExplosion(ExplosionPool&, engine::R3D&, engine::Vec2) {}
void UpdateExplosions(ExplosionPool&, engine::R3D&) {}

}  // namespace quorl
