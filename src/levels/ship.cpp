// The surface ship of the depth-charge levels: sails left rocking, sinks
// tumbling after its last hit, and comes back whole from the right.
#include "game/game.hpp"
#include "levels/levels.hpp"

namespace quorl {

void UpdateShip(Game& g) {
  GameState& s = g.s;
  auto& mesh = g.r3d.mesh;
  auto& pm = g.r3d.powerMonitor;
  s.savedIndex = mesh.CurrentIndex();
  mesh.Select("elod");
  if (s.shipSinking) {
    mesh.SetPosition(engine::Helper::Vector3(float(s.shipX), float(s.shipY), 200));
    // Per pass, not per second: the tumble is faster at a higher frame rate.
    mesh.RotateX(-0.1f, 2);
    mesh.RotateY(-0.1f, 2);
    mesh.RotateZ(0.1f, 2);
    s.shipX = s.shipX - pm.Scale(1.3);
    s.shipY = s.shipY - pm.Scale(0.7);
  } else {
    mesh.SetPosition(engine::Helper::Vector3(float(s.shipX), 87, 200));
    mesh.RotateX(s.shipRockPhase ? 0.05f : -0.05f, 2);
    s.shipX = s.shipX - pm.Scale(1.5);
  }
  if (s.shipX < -1000) {
    s.shipX = 200;
    s.shipY = 87;
    s.shipSinking = false;
    mesh.SetRotation(engine::Helper::Vector3(-10, 180, 0));
    s.shipHitPoints = 2;
  }
  mesh.Select(s.savedIndex.Text());
}

}  // namespace quorl
