// The player's torpedoes against the surface ship and the enemy submarines.
#include "combat/combat.hpp"
#include "combat/hit_box.hpp"
#include "combat/meshes.hpp"
#include "effects/explosion_point.hpp"

namespace quorl {

namespace {

// Where a spent torpedo and a sunk submarine go; the two kinds of level differ.
struct AfterHit {
  float spentTorpedoX;
  float sunkSubmarineX;
};
constexpr AfterHit kMission{100050, -5000};
constexpr AfterHit kDepthCharge{350, 200};
constexpr float kShipSpentTorpedoX = 350;

void CheckShip(Game& g) {
  auto& s = g.s;
  if (!SelectMesh(g, "elod")) return;
  const engine::Vec3 ship = g.r3d.mesh.GetPosition();
  for (int i = 0; i <= 10; ++i) {
    if (!InHitBox(s.torpedoX[i], s.torpedoY[i], ship.x, ship.y, kShipBox)) continue;
    SpawnExplosion(g.explosions, g.r3d, ExplosionPoint(ship.x, ship.y, 135, 110));
    SpawnExplosion(g.explosions, g.r3d, ExplosionPoint(ship.x, ship.y, 150, 100));
    SpawnExplosion(g.explosions, g.r3d, ExplosionPoint(ship.x, ship.y, 175, 105));
    s.torpedoX[i] = kShipSpentTorpedoX;
    if (!s.shipSinking) s.score = s.score + 4;
    s.enemiesTotal = s.enemiesTotal + 1;
    if (s.shipHitPoints < 2) s.shipSinking = true;
    s.shipHitPoints = s.shipHitPoints - 1;
    // The ship's own update places its mesh.
    PlayExplosionSound(g);
  }
}

void CheckSubmarines(Game& g, const AfterHit& after) {
  auto& s = g.s;
  auto& mesh = g.r3d.mesh;
  for (int n = 1; n <= 6; ++n) {
    if (!SelectMesh(g, EnemyMesh(n))) continue;
    // Read once, so two torpedoes in the box both count.
    const engine::Vec3 e = mesh.GetPosition();
    for (int i = 0; i <= 10; ++i) {
      if (!InHitBox(s.torpedoX[i], s.torpedoY[i], e.x, e.y, kSubmarineBox)) continue;
      SpawnExplosion(g.explosions, g.r3d, ExplosionPoint(e.x, e.y, 135, 110));
      s.torpedoX[i] = after.spentTorpedoX;
      s.score = s.score + 2;
      s.enemiesTotal = s.enemiesTotal + 1;
      PlayExplosionSound(g);
      const int y = int(100.0 * g.r3d.random.Rnd()) - 60;
      mesh.Select(EnemyMesh(n));
      mesh.SetPosition(engine::Helper::Vector3(after.sunkSubmarineX, float(y), 200));
    }
  }
}

}  // namespace

void CheckPlayerTorpedoHitsMission(Game& g) {
  CheckShip(g);
  CheckSubmarines(g, kMission);
  CheckTorpedoHitsOnPlayer(g);
}

void CheckPlayerTorpedoHitsDepthCharge(Game& g) {
  CheckShip(g);
  CheckSubmarines(g, kDepthCharge);
  CheckTorpedoHitsOnPlayer(g);
}

}  // namespace quorl
