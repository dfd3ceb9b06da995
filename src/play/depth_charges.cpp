/*
 * Advances the charges in flight by one pass. MoveDepthCharges hands active slots to SinkCharge,
 * which moves the charge, tests the bottom and then the boat, and places the mesh last. A burst
 * clears chargeActive, which frees the slot for DropDepthCharge.
 */
#include "play/depth_charges.hpp"

#include <string>

#include "effects/explosion_point.hpp"
#include "effects/explosions.hpp"
#include "game/game.hpp"

namespace quorl {

namespace {

constexpr int kFirstCharge = 1, kLastCharge = 7;
constexpr double kBottom = -80;
constexpr double kRestAfterBottom = -100, kRestAfterHit = -300;
constexpr double kHitHalfWidth = 10, kHitHalfHeight = 5;
constexpr float kHullDamage = 6;

void PlayBurst(Game& g) {
  g.r3d.soundlib.Select("ex2");
  g.r3d.soundlib.Play(0, 0);
}

void SinkCharge(Game& g, int i) {
  auto& s = g.s;
  auto& m = g.r3d.mesh;
  s.chargeY[i] = s.chargeY[i] - g.r3d.powerMonitor.Scale(1);
  s.chargeX[i] = s.chargeX[i] - g.r3d.powerMonitor.Scale(1.2);
  if (s.chargeY[i] < kBottom) {
    s.chargeActive[i] = false;
    SpawnExplosion(g.explosions, g.r3d, ExplosionPoint(s.chargeX[i], s.chargeY[i]));
    s.chargeY[i] = kRestAfterBottom;
    // Only a burst near the middle of the screen is heard.
    if (s.chargeX[i] > -100 && s.chargeX[i] < 100) PlayBurst(g);
  }
  // MoveSubmarine runs later in the frame, so this is where the last pass left the boat. The box
  // excludes its edges: with the boat at x 0, a charge at 9.9 can hit, one at 10 cannot.
  m.Select("ponorka");
  const engine::Vec3 boat = m.GetPosition();
  const double x = s.chargeX[i], y = s.chargeY[i];
  if (x > boat.x - kHitHalfWidth && x < boat.x + kHitHalfWidth && y > boat.y - kHitHalfHeight &&
      y < boat.y + kHitHalfHeight) {
    s.chargeActive[i] = false;
    SpawnExplosion(g.explosions, g.r3d, ExplosionPoint(x, y));
    s.chargeY[i] = kRestAfterHit;
    // With no other loss, a hull of 100 is at 4 after 16 hits and at -2 after the 17th, which
    // UpdateHud takes as death.
    s.health = s.health - kHullDamage;
    PlayBurst(g);
  }
  m.Select("sud" + std::to_string(i));
  m.SetPosition(engine::Helper::Vector3(float(s.chargeX[i]), float(s.chargeY[i]), 205));
  // The tumble is per frame, not per second.
  m.RotateX(1.2f, 2);
  m.RotateY(0.5f, 2);
  m.RotateZ(0.2f, 2);
}

}  // namespace

void MoveDepthCharges(Game& g) {
  auto& s = g.s;
  auto& m = g.r3d.mesh;
  for (int i = kFirstCharge; i <= kLastCharge; ++i) {
    s.savedIndex = m.CurrentIndex();
    if (s.chargeActive[i]) SinkCharge(g, i);
    m.Select(s.savedIndex.Text());
  }
}

}  // namespace quorl
