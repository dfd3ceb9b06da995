/*
 * Turns key codes into changes of the game state. KeyDown only sets the steering, which KeyUp
 * clears again; all other keys act on release, so holding one down does not repeat it. KeyUp
 * offers the key to the edition's intro first, then to the end of the campaign, then to the level.
 * Its tests run in turn on state that earlier ones may have changed, so their order matters.
 */
#include "app/program.hpp"
#include "frontend/frontend.hpp"
#include "game/game.hpp"
#include "levels/levels.hpp"

namespace quorl {

namespace {

// Windows virtual-key codes, where a letter has its capital's ASCII code: 82 is 'R'.
constexpr int kEnter = 13, kCtrl = 17, kEsc = 27, kSpace = 32;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kR = 82;

void UnloadImageNamed(Game& g, const char* name) {
  auto& ui = g.r3d.interface5D;
  ui.SelectImage(name);
  ui.UnloadImage(ui.CurrentImageIndex());
}

// Moves the picture to (800, 600), past the corner of an 800 by 600 view, but leaves it loaded.
void HideImage(Game& g, const char* name) {
  g.r3d.interface5D.SelectImage(name);
  g.r3d.interface5D.DrawImage(engine::Helper::Vector2(800, 600));
}

// The Czech intro: two pictures over the menu, one Enter each.
// Returns true while the intro keeps the key to itself.
bool CzechIntroKey(Game& g, int vk) {
  auto& s = g.s;
  // The second page is tested before the first; the other way round, one Enter would open and
  // close it in the same call.
  if (s.introSecondPage && vk == kEnter) {
    HideImage(g, "int2");
    s.introRunning = false;
    s.introSecondPage = false;
    s.introPending = false;
  }
  if (s.introRunning && vk == kEnter) {
    HideImage(g, "int1");
    s.introSecondPage = true;
  }
  return s.introRunning || s.introSecondPage;
}

void IntroKey(Game& g, int vk) {
  auto& s = g.s;
  // Tested before "intro" for the same reason: one Enter must not pass through both pictures.
  if (s.screenMode == "intro2" && vk == kEnter) {
    UnloadImageNamed(g, "back");
    SetUpMenu(g);
    s.screenMode = "menu";
    s.playPhase = "menu";
  }
  if (s.screenMode == "intro" && vk == kEnter) {
    UnloadImageNamed(g, "back");
    LoadImageAt(g, "back", "logo2", 0, 0, 0, 0, 16);
    s.screenMode = "intro2";
  }
}

void JumpAhead(GameState& s) {
  // -1 means no jump, so other missions keep their place. In "m3", for example, the level goes to
  // segment 10, offset 0, and the light to 60.
  int segment = -1;
  if (s.missionId == "m1") segment = 20;
  else if (s.missionId == "m2") segment = 17;
  else if (s.missionId == "m3") {
    segment = 10;
    s.lightLevel = 60;
  } else if (s.missionId == "m4") segment = 8;
  else if (s.missionId == "m5") segment = 5;
  if (segment < 0) return;
  s.terrainOffset = 0;
  s.terrainSegment = segment;
}

void NextMission(Game& g) {
  auto& s = g.s;
  // Stays 0 for "m5" and any other id, which then starts nothing.
  int next = 0;
  if (s.missionId == "m4") next = 5;
  else if (s.missionId == "m3") next = 4;
  else if (s.missionId == "m2") next = 3;
  else if (s.missionId == "m1") next = 2;
  if (next == 0) return;
  s.missionId = "m" + std::to_string(next);
  StartMission(g, next);
}

}  // namespace

void KeyDown(Game& g, int vk) {
  auto& s = g.s;
  if (s.isDead) return;
  if (vk == kLeft) s.steerX = "left";
  else if (vk == kRight) s.steerX = "right";
  else if (vk == kUp) s.steerY = "up";
  else if (vk == kDown) s.steerY = "down";
}

void KeyUp(Game& g, int vk) {
  auto& s = g.s;
  if (g.edition.introInMenu) {
    if (CzechIntroKey(g, vk)) return;
  } else {
    IntroKey(g, vk);
  }
  // Stands outside the isDead test, so Enter leaves a finished campaign either way.
  if (s.campaignComplete && vk == kEnter) TearDownLevel(g);
  if (!s.isDead) {
    if (vk == kLeft || vk == kRight) s.steerX = "";
    if (vk == kUp || vk == kDown) s.steerY = "";
    if (vk == kSpace) s.statusPanelWanted = !s.statusPanelWanted;
    if (vk == kR) JumpAhead(s);
    if (vk == kCtrl) FireTorpedo(g);
    if (vk == kEnter && s.missionWon) NextMission(g);
    if (vk == kEsc) s.paused = !s.paused;
    // Esc above toggles the pause and Enter leaves a paused level; once dead, Esc does the
    // leaving, and only if paused.
    if (vk == kEnter && s.paused) TearDownLevel(g);
  } else if (vk == kEsc && s.paused) {
    TearDownLevel(g);
  }
}

void FireTorpedo(Game& g) {
  auto& s = g.s;
  auto& m = g.r3d.mesh;
  // Takes the first free slot of 0 to 10; with all eleven in use, nothing is fired.
  for (int i = 0; i <= 10; ++i) {
    if (s.torpedoActive[i] != 0) continue;
    s.savedIndex = m.CurrentIndex();
    m.Select("ponorka");
    engine::Vec3 p = m.GetPosition();
    m.Select("tor" + std::to_string(i));
    s.torpedoY[i] = float(p.y - 2);
    s.torpedoX[i] = float(p.x + 20);
    // A boat with no vertical speed fires at -90; a speedY of 2 gives 5 * 2 - 90 = -80.
    s.torpedoPitch[i] = float(5 * s.speedY - 90);
    m.SetPosition(engine::Helper::Vector3(s.torpedoX[i], s.torpedoY[i], 205));
    m.SetRotation(engine::Helper::Vector3(0, 0, s.torpedoPitch[i]));
    // Any value but 0 marks the slot as taken for the search above.
    s.torpedoActive[i] = -1;
    s.torpedoesFired = s.torpedoesFired + 1;
    return;
  }
}

}  // namespace quorl
