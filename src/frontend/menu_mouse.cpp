// Any mouse button: the menu entry under the pointer last polled. Only the
// menu screen takes clicks (its fade-out into a level too): in a level the
// hidden menu's entries, "konec" among them, must not answer.
#include "frontend/frontend.hpp"
#include "game/game.hpp"

namespace quorl {

namespace {

struct Rect {
  int x1, x2, y1, y2;  // exclusive
  bool Holds(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};

constexpr Rect kKonec{45, 300, 265, 290}, kAutori{45, 300, 235, 260}, kNovahra{45, 300, 175, 200};
constexpr Rect kMise{45, 300, 175, 200}, kDead{45, 220, 205, 230}, kBack{45, 220, 265, 290},
    kTut{45, 300, 235, 260};
constexpr Rect kUpperRow{380, 800, 190, 310}, kLowerRow{380, 800, 320, 430};

struct MissionRow {
  Rect rect;
  int mission;
};
constexpr MissionRow kMissionRows[] = {
    {{360, 800, 180, 230}, 1}, {{360, 800, 240, 290}, 2}, {{360, 800, 300, 350}, 3},
    {{360, 800, 360, 410}, 4}, {{360, 800, 420, 470}, 5},
};

void Play(Game& g, const char* sound) {
  g.r3d.soundlib.Select(sound);
  g.r3d.soundlib.Play(0, 0);
}
void Accept(Game& g) { Play(g, "ok"); }
void Choose(Game& g) {
  g.s.menuHoverActive = false;
  Play(g, "load");
}

// A second-menu entry: open its page and fade it in.
void OpenPage(Game& g, const char* page) {
  g.s.menuHoverActive = false;
  g.s.menuPage = page;
  g.s.menuFade = 0;
  Accept(g);
}

void MainMenuClick(Game& g, int x, int y) {
  auto& s = g.s;
  if (kKonec.Holds(x, y)) {
    s.running = false;
    Accept(g);
  }
  if (kAutori.Holds(x, y) && s.menuPage != "autori") {
    s.menuPage = "autori";
    s.menuFade = 0;
    Accept(g);
  }
  if (kNovahra.Holds(x, y)) {
    s.menuHoverActive = false;
    s.menuPage = "novahra";
    s.menuLevel = 0;
    s.menuFade = 0;
    Accept(g);
  }
}

// Both depth-charge brightness rows: the upper one bright, the lower one dim.
void DepthChargeRows(Game& g, int x, int y, const char* level) {
  auto& s = g.s;
  if (kUpperRow.Holds(x, y) && s.menuPage != "dead2") {
    Choose(g);
    s.menuPage = "dead2";
    s.missionId = level;
    s.lightLevel = 255;
  }
  if (kLowerRow.Holds(x, y) && s.menuPage != "dead2") {
    Choose(g);
    s.menuPage = "dead2";
    s.missionId = level;
    s.lightLevel = 100;
  }
}

void SecondMenuClick(Game& g, int x, int y) {
  auto& s = g.s;
  if (kMise.Holds(x, y) && s.menuPage != "mise") OpenPage(g, "mise");
  if (kDead.Holds(x, y) && s.menuPage != "dead") OpenPage(g, "dead");
  if (kBack.Holds(x, y) && s.menuPage != "menu") {
    OpenPage(g, "menu");
    s.menuLevel = 1;
  }
  if (kTut.Holds(x, y) && s.menuPage != "tut") OpenPage(g, "tut");

  if (s.menuPage == "mise") {
    double reached = TextToNumber(MenuProgress(g));
    for (const auto& row : kMissionRows) {
      if (!row.rect.Holds(x, y) || reached < row.mission) continue;
      Choose(g);
      s.menuPage = "m1";  // the fade-out into any mission
      s.missionId = "m" + std::to_string(row.mission);
      if (row.mission == 1) s.lightLevel = 255;
    }
  }
  if (s.menuPage == "dead11") DepthChargeRows(g, x, y, "d1");
  if (s.menuPage == "dead22") DepthChargeRows(g, x, y, "d2");
  if (s.menuPage == "dead") {
    if (kUpperRow.Holds(x, y) && s.menuPage != "dead2") {
      OpenPage(g, "dead11");
      s.missionId = "d1";
    }
    if (kLowerRow.Holds(x, y) && s.menuPage != "dead2") {
      OpenPage(g, "dead22");
      s.missionId = "d2";
    }
  }
}

}  // namespace

void MenuMouseDown(Game& g) {
  auto& s = g.s;
  if (s.screenMode != "menu") return;
  int x = s.mouseState[1], y = s.mouseState[2];
  std::string page = s.menuPage, mission = s.missionId;
  if (s.menuLevel == 1) MainMenuClick(g, x, y);
  // Tested after the main menu, with the level it left.
  if (s.menuLevel == 2) SecondMenuClick(g, x, y);
  // A level lies ahead (the new-game chain leads to the missions; a depth-charge
  // level or a mission was chosen): its media decode while the pictures show.
  bool ahead = s.menuPage == "novahra" || s.menuPage == "m1" || s.menuPage == "dead2" || s.menuPage == "dead11" ||
               s.menuPage == "dead22";
  if (ahead && (page != s.menuPage || mission != s.missionId) && g.prepareLevel) g.prepareLevel(g);
}

}  // namespace quorl
