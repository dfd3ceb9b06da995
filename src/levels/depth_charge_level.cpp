// A depth-charge level: a ship overhead, enemies without end, no script.
#include <string>
#include <vector>

#include "frontend/frontend.hpp"
#include "game/game.hpp"
#include "levels/level_media.hpp"
#include "levels/levels.hpp"

namespace quorl {

namespace {

using namespace models;

// Up to the depth charges, whose slots are parked right after them.
const std::vector<MeshRow>& MeshesToCharges() {
  // Built on the first call and kept for the rest of the run, so preparing and loading the level
  // read the same rows.
  static const std::vector<MeshRow> rows{
      {"ponorka", &kPonorka, {0, 0, 200}, {}, {}, {}},
      {"enemytor", &kEnemyTor, {400, 0, 200}, {{'Z', 90}, {'Y', -90}}, {}, Numbered("enemytor", 1, 10)},
      {"tor0", &kTor, {400, 0, 200}, {{'Z', 270}, {'Y', 270}}, {}, Numbered("tor", 1, 10)},
      {"elod", &kElod, {0, 100, 200}, {{'Y', 180}, {'X', 10}}, engine::Vec3{-10, 180, 0}, {}},
      {"sud1", &kSud, {800, 0, 200}, {}, {}, Numbered("sud", 2, 7)},
  };
  return rows;
}

const std::vector<MeshRow>& MeshesAfterCharges() {
  static const std::vector<MeshRow> rows{
      {"enemy(2)", &kEnemy, {-200, 0, 200}, {{'Z', 270}, {'Y', 270}}, {},
       {"enemy(1)", "enemy(3)", "enemy(4)", "enemy(5)", "enemy(6)"}},
  };
  return rows;
}

// "d1" lies in the second scenery, "d2" in the first; d1's lower bar sits lower.
constexpr ImageSet kD1Images{"2v1", "2v2", "mapa2", 555};
constexpr ImageSet kD2Images = kFirstImageSet;

}  // namespace

// Resets the play state first and loads the media after it, ending with full oxygen and health and
// the pause lifted. PrepareDepthChargeLevel may have decoded the files earlier, but this loader
// does not check for that.
void LoadDepthChargeLevel(Game& g) {
  GameState& s = g.s;
  g.r3d.window.SetTimer(5, false);
  s.steerX = "";
  s.steerY = "";
  // Assigning 0 makes the cell non-empty, so its text is "0"; a cleared one would give "".
  s.score = 0;
  g.r3d.window.SetTimer(4, true);
  g.r3d.window.SetTimer(2, true);

  s.shipHitPoints = 2;
  s.shipY = 87;
  s.shipSinking = false;
  s.playPhase = "game";
  s.shipX = 1500;  // far to the right: no charge falls at the start

  s.enemiesTotal = 0;
  s.enemyTorpedoesFired = 0;
  s.torpedoesFired = 0;
  s.oxygen = 100;
  s.isDead = false;
  s.health = 100;
  // Covers all 21 slots, as FloatSlots has inclusive bounds 0..20. Both sides' torpedoes are
  // parked at -1000 and marked inactive.
  for (int i = 0; i <= 20; ++i) {
    s.torpedoX[i] = s.torpedoY[i] = s.torpedoPitch[i] = -1000;
    s.torpedoActive[i] = 0;
    s.enemyTorpedoX[i] = s.enemyTorpedoY[i] = s.enemyTorpedoTurn[i] = -1000;
    s.enemyTorpedoActive[i] = 0;
  }
  s.playerX = -100;
  s.playerY = 0;
  ReadLevelMessages(g);

  LoadLevelSounds(g, "musicOk.wav");
  s.terrainOffset = 0;
  s.terrainSegment = 0;
  // Any id but "d1" takes the d2 pictures; PrepareDepthChargeLevel makes the same choice and has
  // to stay in step.
  const ImageSet& set = s.missionId == "d1" ? kD1Images : kD2Images;
  LoadBackdrop(g, set);
  // With story false the "totalwin" row is left out.
  LoadImageRows(g, HudImageRows(), false);
  s.messagePanelY = 600;
  s.statusPanelY = 560;
  LoadBars(g, set);

  CreateMeshRows(g, MeshesToCharges());
  // Seven slots for seven meshes: "sud1" and its copies "sud2" to "sud7".
  for (int i = 1; i <= 7; ++i) s.chargeX[i] = 1000;
  CreateMeshRows(g, MeshesAfterCharges());
  CreateSceneLight(g);

  s.statusPanelWanted = true;
  s.paused = false;
  s.oxygen = 100;
  s.health = 100;
}

// Has to name the same files as the loader above. It reads missionId, so the level must be chosen
// before this runs.
void PrepareDepthChargeLevel(Game& g) {
  PrepareLevelSounds(g, "musicOk.wav");
  PrepareImageSet(g, g.s.missionId == "d1" ? kD1Images : kD2Images);
  PrepareImageRows(g, HudImageRows(), false);
  PrepareMeshRows(g, MeshesToCharges());
  PrepareMeshRows(g, MeshesAfterCharges());
}

}  // namespace quorl
