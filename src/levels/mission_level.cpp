// The world of a story mission: every mission loads the same media.
#include <string>
#include <vector>

#include "game/game.hpp"
#include "levels/level_media.hpp"
#include "levels/levels.hpp"
#include "levels/mission_number.hpp"

namespace quorl {

namespace {

using namespace models;

// Everything waits far outside the view until the level moves it in.
const std::vector<MeshRow>& MissionMeshes() {
  static const std::vector<MeshRow> rows{
      {"ponorka", &kPonorka, {1000, 0, 200}, {}, {}, {}},
      {"enemy2", &kEnemy2, {800, 0, 200}, {}, {}, {}},
      {"enemytor", &kEnemyTor, {-800, 0, 200}, {{'Z', 90}, {'Y', -90}}, {}, Numbered("enemytor", 1, 10)},
      {"tor0", &kTor, {-800, 0, 200}, {{'Z', 270}, {'Y', 270}}, {}, Numbered("tor", 1, 10)},
      {"elod", &kElod, {-800, 100, 200}, {{'Y', 180}, {'X', 10}}, engine::Vec3{-10, 180, 0}, {}},
      {"sud1", &kSud, {-800, -800, 200}, {}, {}, Numbered("sud", 2, 7)},
      // The scripts of m3 and m4 bring in a second platform: a copy of the first.
      {"plosina", &kPlosina, {800, 0, 200}, {{'X', -15}}, {}, {"plosina2"}},
      {"zakladna", &kZakladna, {800, 0, 200}, {}, {}, {}},
      {"tovarna", &kTovarna, {800, -80, 200}, {{'X', 10}}, {}, {}},
      {"enemy(2)", &kEnemy, {-800, 0, 200}, {{'Z', 270}, {'Y', 270}}, {},
       {"enemy(1)", "enemy(3)", "enemy(4)", "enemy(5)", "enemy(6)"}},
  };
  return rows;
}

}  // namespace

void LoadMissionLevel(Game& g) {
  int n = MissionNumber(g.s.missionId);
  StartMission(g, n);
  LoadLevelSounds(g, "musicOK.wav");
  LoadImageRows(g, HudImageRows(), true);
  g.s.messagePanelY = 600;
  g.s.statusPanelY = 560;
  const ImageSet& set = n >= 4 ? kSecondImageSet : kFirstImageSet;
  LoadBars(g, set);
  LoadBackdrop(g, set);
  CreateMeshRows(g, MissionMeshes());
  CreateSceneLight(g);
  g.s.statusPanelWanted = true;
  g.s.paused = false;
  g.s.oxygen = 100;
  g.s.health = 100;
}

void PrepareMissionLevel(Game& g) {
  int n = MissionNumber(g.s.missionId);
  PrepareLevelSounds(g, "musicOK.wav");
  PrepareImageRows(g, HudImageRows(), true);
  PrepareImageSet(g, n >= 4 ? kSecondImageSet : kFirstImageSet);
  PrepareMeshRows(g, MissionMeshes());
}

}  // namespace quorl
