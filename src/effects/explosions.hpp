#pragma once
// libExplosions: a fixed pool of ten animated explosion sprites.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/r3d.hpp"

namespace quorl {

struct ExplosionSlot {
  std::uint8_t inUse = 0;
  std::int16_t imageIndex = -1;
};

struct ExplosionPool {
  std::array<ExplosionSlot, 10> explosionSlots{};
};

void InitExplosions(ExplosionPool& pool, engine::R3D& r3d, const std::string& smallSheetPath,
                    const std::string& largeSheetPath);
std::int16_t FindFreeExplosion(const ExplosionPool& pool);
void SpawnExplosion(ExplosionPool& pool, engine::R3D& r3d, engine::Vec2 point);
void UpdateExplosions(ExplosionPool& pool, engine::R3D& r3d);
// Stops every explosion, frees its slot and puts it out of view.
void StopExplosions(ExplosionPool& pool, engine::R3D& r3d);

}  // namespace quorl
