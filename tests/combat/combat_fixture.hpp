#pragma once
// A game on the headless engine with the level's meshes registered by hand:
// the player's boat, the ship, six enemy submarines and ten enemy torpedoes,
// all out of each other's way, and every torpedo slot parked far off.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "combat/combat.hpp"
#include "effects/sheet_files.hpp"
#include "support/test_game.hpp"

namespace quorl::test {

class CombatTest : public ::testing::Test {
 protected:
  CombatTest() : g(*t.game), s(t.s) {
    SetFrameStep(t.r3d(), 1);
    Put("ponorka", {-100, 0, 205});
    Put("elod", {-800, 100, 200});
    for (int n = 1; n <= 6; ++n) Put("enemy(" + std::to_string(n) + ")", {-3000.0f - 100.0f * float(n), 0, 200});
    for (int i = 1; i <= 10; ++i) Put("enemytor" + std::to_string(i), {-1000, -1000, 205});
    for (int i = 0; i <= 20; ++i) {
      s.torpedoX[i] = -1000;
      s.torpedoY[i] = -1000;
      s.enemyTorpedoX[i] = -1000;
      s.enemyTorpedoY[i] = -1000;
      s.enemyTorpedoTurn[i] = -1000;
      s.enemyTorpedoActive[i] = 0;
    }
    engine::Sound ex;
    auto data = std::make_shared<engine::SoundData>();
    data->seconds = 1;
    ex.data = data;
    t.world().sounds.Put("ex", ex);
  }

  void Put(const std::string& name, engine::Vec3 p, engine::Vec3 rotation = {0, 0, 0}) {
    engine::Mesh m;
    m.position = p;
    m.rotation = rotation;
    t.world().meshes.Put(name, m);
  }
  engine::Vec3 Pos(const std::string& name) const { return t.Mesh(name)->position; }
  static std::string Enemy(int n) { return "enemy(" + std::to_string(n) + ")"; }
  void WithExplosions() { InitTestExplosions(g.explosions, t.r3d(), t.media); }
  int ExplosionsInUse() const {
    int n = 0;
    for (const auto& slot : g.explosions.explosionSlots) n += slot.inUse;
    return n;
  }
  // Top-left corner of the explosion in slot k.
  engine::Vec2 ExplosionCorner(int k) const { return t.Image("complex_explosion" + std::to_string(k))->position; }
  // How often the hit sound has been started.
  std::uint64_t ExPlays() const { return t.Sound("ex")->playCount; }

  TestGame t{Quorlan(), 1000.0 / 60.0};
  Game& g;
  GameState& s;
};

}  // namespace quorl::test
