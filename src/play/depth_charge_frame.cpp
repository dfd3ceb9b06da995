// One simulation step of a depth-charge level: the mission frame's steps
// without script or developer keys, with the charges and the ship.
#include "combat/combat.hpp"
#include "game/game.hpp"
#include "levels/levels.hpp"
#include "play/depth_charges.hpp"
#include "play/frame_steps.hpp"
#include "play/play.hpp"

namespace quorl {

void DepthChargeFrame(Game& g) {
  const engine::Vec3 start = StartPosition(g);
  DrawFrameRate(g);
  MoveDepthCharges(g);
  FlyEnemyTorpedoes(g, kDepthChargeEnemyTorpedoes);
  FlyPlayerTorpedoes(g, PlayerTorpedoRules::kDepthCharge);
  SteerHorizontally(g, start);
  SteerVertically(g, start);
  EndSinking(g, start);  // no surface rest and no automatic dive here
  LimitAndReleaseVerticalSpeed(g, start);
  MoveSubmarine(g);
  ScrollBackdropAndWater(g);
  MoveEnemiesDepthCharge(g);
  UpdateHud(g);
  UpdateShip(g);
  CheckPlayerTorpedoHitsDepthCharge(g);
  UpdatePanels(g);
}

}  // namespace quorl
