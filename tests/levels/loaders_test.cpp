// The two level loaders: exactly the media of their tables, in order, and
// the start values of the level.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/program.hpp"
#include "app/state_dump.hpp"
#include "level_fixture.hpp"

namespace quorl {
namespace {

using test::TestGame;

// Both ends are included: ("sud", 2, 7) gives sud2 to sud7, six names. With from above to the list
// is empty.
std::vector<std::string> Numbered(const std::string& stem, int from, int to) {
  std::vector<std::string> v;
  for (int i = from; i <= to; ++i) v.push_back(stem + std::to_string(i));
  return v;
}

// Joins the lists in the order given and keeps duplicates, because the result is compared element
// by element with the load order.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// enemy(2) really stands before enemy(1). This is load order, so sorting the list would break the
// comparison.
const std::vector<std::string> kEnemies{"enemy(2)", "enemy(1)", "enemy(3)", "enemy(4)", "enemy(5)", "enemy(6)"};

// The expected order for the m levels. Numbered runs start after their first mesh, as tor0 comes
// before tor1 to tor10, and the enemies close the list.
std::vector<std::string> MissionMeshes() {
  return Concat({{"ponorka", "enemy2", "enemytor"}, Numbered("enemytor", 1, 10), {"tor0"}, Numbered("tor", 1, 10),
                 {"elod", "sud1"}, Numbered("sud", 2, 7), {"plosina", "plosina2", "zakladna", "tovarna"}, kEnemies});
}

// The mission list without enemy2, plosina, plosina2, zakladna and tovarna; the rest keeps the
// same relative order.
std::vector<std::string> DepthChargeMeshes() {
  return Concat({{"ponorka", "enemytor"}, Numbered("enemytor", 1, 10), {"tor0"}, Numbered("tor", 1, 10),
                 {"elod", "sud1"}, Numbered("sud", 2, 7), kEnemies});
}

// One unbroken run of images in both kinds of level. What differs is around it: a mission loads
// mapa last, a depth-charge level loads it first.
const std::vector<std::string> kHud{"panel", "panel2", "message", "hea", "oxy", "blue", "green", "h", "pauseI", "go"};

// What one level must look like for a given light at entry. mapa, v1 and v2 hold file names
// without folder or extension, to be compared with FileOf, while the images themselves are always
// registered as "mapa", "v1" and "v2".
struct LevelCase {
  const char* id;
  double menuLight;  // as the menu leaves it
  int panelMode;
  const char* mapa;
  const char* v1;
  const char* v2;
  float v2Y;
};

// d1 and d2 appear twice because their panel mode follows the light: 255 gives mode 6 and 100
// gives mode 1. The missions all enter at 255 and still differ, m2 and m4 getting mode 1, so there
// the mode depends on the mission too. Only d1 has v2 at 555.
const LevelCase kLevels[] = {
    {"m1", 255, 6, "mapa1", "1v1", "1v2", 550}, {"m2", 255, 1, "mapa1", "1v1", "1v2", 550},
    {"m3", 255, 6, "mapa1", "1v1", "1v2", 550}, {"m4", 255, 1, "mapa2", "2v1", "2v2", 550},
    {"m5", 255, 6, "mapa2", "2v1", "2v2", 550}, {"d1", 255, 6, "mapa2", "2v1", "2v2", 555},
    {"d1", 100, 1, "mapa2", "2v1", "2v2", 555}, {"d2", 255, 6, "mapa1", "1v1", "1v2", 550},
    {"d2", 100, 1, "mapa1", "1v1", "1v2", 550},
};

TEST(Loaders, CreateTheirMediaInTableOrder) {
  for (const LevelCase& c : kLevels) {
    SCOPED_TRACE(std::string(c.id) + " at light " + std::to_string(int(c.menuLight)));
    const bool story = c.id[0] == 'm';
    TestGame t;
    ASSERT_TRUE(t.StartUp());
    // Names present after start-up are taken out of the lists below, leaving what the loader
    // added. A loader item that reused a start-up name would therefore not show up in them.
    auto imagesBefore = test::NameSet(t.world().images);
    auto meshesBefore = test::NameSet(t.world().meshes);
    auto soundsBefore = test::NameSet(t.world().sounds);
    t.s.missionId = c.id;
    t.s.lightLevel = c.menuLight;
    if (story) LoadMissionLevel(*t.game);
    else LoadDepthChargeLevel(*t.game);

    auto images = story ? Concat({{"voda", "totalwin"}, kHud, {"v1", "v2", "mapa"}})
                        : Concat({{"mapa", "voda"}, kHud, {"v1", "v2"}});
    EXPECT_EQ(test::NamesOf(t.world().images, imagesBefore), images);
    EXPECT_EQ(test::NamesOf(t.world().meshes, meshesBefore), story ? MissionMeshes() : DepthChargeMeshes());
    EXPECT_EQ(test::NamesOf(t.world().sounds, soundsBefore), (std::vector<std::string>{"music", "mes", "ex", "ex2"}));
    // Counted over the whole world, not just what was added, so a loader that left a second light
    // would fail here.
    EXPECT_EQ(t.world().lights.size(), 1u);
    // Fatal checks, since the lines below dereference these pointers without looking.
    for (const char* name : {"panel", "panel2", "mapa", "v1", "v2"}) ASSERT_NE(t.Image(name), nullptr) << name;
    ASSERT_NE(t.Sound("music"), nullptr);
    ASSERT_NE(t.Sound("ex2"), nullptr);

    EXPECT_EQ(t.Image("panel")->mode, c.panelMode);
    EXPECT_EQ(t.Image("panel2")->mode, c.panelMode);
    EXPECT_EQ(test::FileOf(t.Image("mapa")), c.mapa);
    EXPECT_EQ(test::FileOf(t.Image("v1")), c.v1);
    EXPECT_EQ(test::FileOf(t.Image("v2")), c.v2);
    EXPECT_FLOAT_EQ(t.Image("v2")->position.y, c.v2Y);
    EXPECT_EQ(t.Image("mapa")->layer, 255);
    EXPECT_EQ(test::FileOf(t.Image("panel2")), "opt");
    EXPECT_FLOAT_EQ(t.Image("panel")->position.y, 600);

    const auto* music = t.Sound("music");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->playing && music->looping);
    EXPECT_EQ(music->volume, 500);
    EXPECT_EQ(t.Sound("ex2")->volume, 500);

    // The missions launch enemy torpedoes on Timer5, the depth-charge levels on Timer2.
    EXPECT_EQ(t.TimerOn(5), story);
    EXPECT_EQ(t.TimerOn(4), !story);
    EXPECT_EQ(t.TimerOn(2), !story);
    EXPECT_EQ(t.s.playPhase, "game");
    EXPECT_TRUE(t.s.statusPanelWanted);
    EXPECT_FALSE(t.s.paused);
    EXPECT_FLOAT_EQ(t.s.messagePanelY, 600);
    EXPECT_FLOAT_EQ(t.s.statusPanelY, 560);
    // The start of the course: by the formula in SetDistance, segment 0 with offset 0 gives 10000.
    EXPECT_DOUBLE_EQ(t.s.MissionDistance(), 10000);
  }
}

// What a level's media decoded ahead covers: its loader then decodes nothing,
// and the game's state is as it was before.
TEST(Loaders, PreparingALevelDecodesWhatItsLoaderLoads) {
  for (const LevelCase& c : kLevels) {
    SCOPED_TRACE(std::string(c.id) + " at light " + std::to_string(int(c.menuLight)));
    TestGame t;
    ASSERT_TRUE(t.StartUp());
    t.s.missionId = c.id;
    t.s.lightLevel = c.menuLight;
    auto& media = t.r3d().core.media;
    // The dump is taken after the level id and light are set, so any difference afterwards comes
    // from the preparing alone.
    const auto before = DumpState(*t.game);
    PrepareChosenLevel(*t.game);
    // Decoding has to be finished before the counts are read, or a late decode could blur the
    // comparison with the loader's own.
    media.WaitUntilPrepared();
    EXPECT_EQ(DumpState(*t.game), before);
    // Without this floor the equality below would also hold if there were no media to decode.
    EXPECT_GT(media.counts().prepared, 20);
    long decodes = media.counts().decodes;
    EnterChosenLevel(*t.game);
    EXPECT_EQ(media.counts().decodes, decodes);
  }
}

TEST(Loaders, MeshesAreSetUpAsTheirRowsSay) {
  // One row per kind of placement. The same mesh can start elsewhere in another level: ponorka is
  // at x 1000 in m1 but at 0 in d1.
  struct MeshCase {
    const char* level;
    const char* mesh;
    engine::Vec3 position, rotation;
    float scale;
    const char* texture;
  } cases[] = {
      {"m1", "ponorka", {1000, 0, 200}, {0, 0, 0}, 0.15f, "ponorkatex"},
      {"m1", "enemy2", {800, 0, 200}, {0, 0, 0}, 0.13f, "enemytex2"},
      {"m1", "enemytor7", {-800, 0, 200}, {0, -90, 90}, 0.05f, "enemytortex"},
      // Placed before the meshes existed, the start's parking missed them.
      {"m1", "tor10", {-800, 0, 200}, {0, 270, 270}, 0.05f, "tortex"},
      {"m1", "elod", {-800, 100, 200}, {-10, 180, 0}, 0.2f, "elodtex"},
      {"m1", "sud7", {-800, -800, 200}, {0, 0, 0}, 0.2f, "sudtex"},
      {"m1", "plosina2", {800, 0, 200}, {-15, 0, 0}, 0.3f, "plosinatex"},
      {"m1", "tovarna", {800, -80, 200}, {10, 0, 0}, 0.13f, "tovarnatex"},
      {"m1", "enemy(6)", {-800, 0, 200}, {0, 270, 270}, 0.13f, "enemytex"},
      {"d1", "ponorka", {0, 0, 200}, {0, 0, 0}, 0.15f, "ponorkatex"},
      {"d1", "tor0", {400, 0, 200}, {0, 270, 270}, 0.05f, "tortex"},
      {"d1", "elod", {0, 100, 200}, {-10, 180, 0}, 0.2f, "elodtex"},
      {"d1", "sud4", {800, 0, 200}, {0, 0, 0}, 0.2f, "sudtex"},
      {"d2", "enemy(1)", {-200, 0, 200}, {0, 270, 270}, 0.13f, "enemytex"},
  };
  for (const MeshCase& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + c.mesh);
    TestGame t;
    // LoadLevel uses fatal assertions, which leave only the helper itself; this wrapper makes them
    // end the test as well.
    ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, c.level));
    const engine::Mesh* m = t.Mesh(c.mesh);
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->position.x, c.position.x);
    EXPECT_FLOAT_EQ(m->position.y, c.position.y);
    EXPECT_FLOAT_EQ(m->position.z, c.position.z);
    // Rotations get a tolerance of 1e-4 where positions and scale use float equality. Of the scale
    // only x is looked at.
    EXPECT_NEAR(m->rotation.x, c.rotation.x, 1e-4);
    EXPECT_NEAR(m->rotation.y, c.rotation.y, 1e-4);
    EXPECT_NEAR(m->rotation.z, c.rotation.z, 1e-4);
    EXPECT_FLOAT_EQ(m->scale.x, c.scale);
    EXPECT_EQ(m->texture, c.texture);
    EXPECT_EQ(m->material, "mat");
  }
}

// Fills the state with leftovers first, because on a fresh game a value the loader forgot to reset
// could pass unnoticed. The last three checks are the opposite case: values the loader must leave
// alone.
TEST(Loaders, DepthChargeLevelStartsFromZero) {
  for (const char* id : {"d1", "d2"}) {
    SCOPED_TRACE(id);
    TestGame t;
    ASSERT_TRUE(t.StartUp());
    // As a story mission might leave them.
    t.s.score = 740;
    t.s.enemiesTotal = 12;
    t.s.enemyTorpedoesFired = 30;
    t.s.torpedoesFired = 9;
    t.s.shipSinking = true;
    t.s.shipHitPoints = 0;
    t.s.isDead = true;
    t.s.missionProgress = "3";
    t.s.enemyRespawn = true;
    t.s.missionId = id;
    // Differs from the 255 that LoadLevel uses by default, so a loader that set full light would
    // be caught.
    t.s.lightLevel = 100;
    LoadDepthChargeLevel(*t.game);
    EXPECT_DOUBLE_EQ(t.s.score, 0);
    EXPECT_DOUBLE_EQ(t.s.enemiesTotal, 0);
    EXPECT_DOUBLE_EQ(t.s.enemyTorpedoesFired, 0);
    EXPECT_DOUBLE_EQ(t.s.torpedoesFired, 0);
    EXPECT_DOUBLE_EQ(t.s.shipX, 1500);
    EXPECT_DOUBLE_EQ(t.s.shipY, 87);
    EXPECT_DOUBLE_EQ(t.s.shipHitPoints, 2);
    EXPECT_FALSE(t.s.shipSinking);
    EXPECT_FALSE(t.s.isDead);
    EXPECT_FLOAT_EQ(t.s.playerX, -100);
    // Samples of the torpedo slots. A parked slot has -1000 in its position and angle fields, but
    // its active flag is 0.
    for (int i : {0, 10, 20}) {
      EXPECT_FLOAT_EQ(t.s.torpedoX[i], -1000);
      EXPECT_FLOAT_EQ(t.s.torpedoPitch[i], -1000);
      EXPECT_FLOAT_EQ(t.s.enemyTorpedoTurn[i], -1000);
      EXPECT_FLOAT_EQ(t.s.torpedoActive[i], 0);
    }
    // Charges count from 1, like the meshes sud1 to sud7, so index 0 is not looked at.
    for (int i = 1; i <= 7; ++i) EXPECT_DOUBLE_EQ(t.s.chargeX[i], 1000);
    // Not a mission: neither the progress nor the light nor the stream change.
    EXPECT_EQ(t.s.missionProgress, "3");
    EXPECT_DOUBLE_EQ(t.s.lightLevel, 100);
    EXPECT_TRUE(t.s.enemyRespawn);
  }
}

// Each kept mesh comes later in the load order than the first missing one, which shows that the
// loader goes on after a failed model. Losing enemy.ms3d takes enemy2 along with the numbered
// enemies.
TEST(Loaders, AModelThatWillNotOpenIsSkippedWithItsCopies) {
  struct Case {
    const char* missing;
    std::vector<std::string> absent;
    const char* kept;
  } cases[] = {
      {"plosina.ms3d", {"plosina", "plosina2"}, "zakladna"},
      {"enemy.ms3d", {"enemy2", "enemy(1)", "enemy(2)", "enemy(6)"}, "tovarna"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    TestGame t;
    // Must happen before LoadLevel, which both starts the game and loads the level.
    std::filesystem::remove(t.media / c.missing);
    ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "m3"));
    for (const auto& name : c.absent) EXPECT_EQ(t.Mesh(name), nullptr) << name;
    EXPECT_NE(t.Mesh(c.kept), nullptr);
    // The script's rows on the missing meshes act on nothing.
    test::SetDistance(t.s, 13000);
    RunMissionScript(*t.game);
    t.Pass(3);
    EXPECT_TRUE(t.s.enemyRespawn);
  }
}

TEST(Loaders, SurviveAnEmptyMediaFolder) {
  for (const char* id : {"m1", "m4", "d1", "d2"}) {
    SCOPED_TRACE(id);
    // The process id and level id in the name keep parallel runs and the four cases out of each
    // other's folders.
    auto dir = std::filesystem::temp_directory_path() /
               ("quorl-media-empty-" + std::to_string(::getpid()) + "-" + id);
    std::filesystem::create_directories(dir);
    TestGame t(Quorlan(), 16.667, dir);
    // needMedia is false because the helper would otherwise insist on the mesh ponorka, which
    // cannot exist here. The start itself must still succeed.
    ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, id, 255, false));
    EXPECT_EQ(t.world().meshes.size(), 0u);
    EXPECT_EQ(t.s.playPhase, "game");
    // Loading is only half of it: the passes also run the per-frame code while no mesh exists.
    t.Pass(30);
    EXPECT_TRUE(t.s.running);
  }
}

}  // namespace
}  // namespace quorl
