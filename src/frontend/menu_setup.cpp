// Builds the menu: progress, cleared torpedo tables, music and every picture.
#include "frontend/frontend.hpp"
#include "frontend/menu_images.hpp"
#include "game/game.hpp"

namespace quorl {

namespace {

struct MenuPicture {
  const char* name;
  const char* file;  // empty: the edition's main-menu picture
  float x, y;
  int loadFlag, mode, layer;
};

// In load order; the missions picture goes in between, see below.
constexpr MenuPicture kBeforeMissions[] = {
    {"back", "back", 0, 0, 0, 0, 16},        {"pruh1", "pruh2", 0, 520, 6, 5, 1},
    {"pruh2", "pruh1", 0, -2, 6, 5, 1},      {"menu", "", 200, 150, 0, 0, 1},
    {"menu2", "menu2", 820, 150, 0, 0, 1},   {"autori", "autori", 800, 300, 0, 0, 1},
    {"novahra", "load1", 800, 300, 0, 0, 1}, {"novahra2", "load2", 800, 300, 0, 0, 1},
    {"smal1", "smal1", 0, 362, 6, 0, 1},     {"smal2", "smal2", 800, 362, 6, 0, 1},
    {"smal3", "smal3", 800, 362, 6, 0, 1},   {"smal5", "smal5", 800, 362, 6, 0, 1},
};
constexpr MenuPicture kAfterMissions[] = {
    {"dead", "dead", 800, 362, 0, 0, 1},     {"dead11", "dead1", 800, 362, 0, 0, 1},
    {"dead22", "dead2", 800, 362, 0, 0, 1},  {"tut", "tut", 800, 362, 0, 0, 1},
    {"smal4", "smal4", 800, 362, 6, 0, 1},   {"smal6", "smal6", 800, 362, 6, 0, 1},
};

void Load(Game& g, const MenuPicture& p) {
  // Only "menu" has an empty file and takes the edition's picture; "novahra", for example, loads
  // load1.bmp.
  std::string file = *p.file ? p.file : g.edition.menuPicture;
  LoadImageAt(g, p.name, file, p.x, p.y, p.loadFlag, p.mode, p.layer);
}

}  // namespace

// Leaves menuFade as it finds it, so a caller that wants the page to fade in from black must zero
// it first, as TearDownLevel does when run from the menu.
void SetUpMenu(Game& g) {
  auto& s = g.s;
  auto& snd = g.r3d.soundlib;
  s.campaignComplete = false;
  // Has to come before the missions picture is chosen, since MenuProgress works on the value read
  // here.
  ReadProgress(g);
  // The bound is inclusive: each of these arrays needs at least eleven elements.
  for (int i = 0; i <= 10; ++i) {
    s.torpedoX[i] = s.torpedoY[i] = s.torpedoPitch[i] = -1000;
    s.torpedoActive[i] = 0;
    s.enemyTorpedoX[i] = s.enemyTorpedoY[i] = s.enemyTorpedoTurn[i] = -1000;
    s.enemyTorpedoActive[i] = 0;
  }
  s.playPhase = "menu";
  s.menuLevel = 1;
  s.menuHoverActive = true;

  snd.Load("canrace1", g.Media("music4.wav"), 2, 0);
  snd.Load("beep", g.Media("beep3.wav"), 2, 0);
  snd.Load("ok", g.Media("beep1.wav"), 2, 0);
  snd.Load("load", g.Media("beep2.wav"), 2, 0);
  // Volume and playback act on the selected sound, so the music must be selected after the beeps
  // are loaded.
  snd.Select("canrace1");
  snd.SetVolume(500);
  snd.Play(-1, 0);

  for (const auto& p : kBeforeMissions) Load(g, p);
  // Compared as text: only "1" to "5" have a missions picture.
  const std::string m = MenuProgress(g);
  // Progress "3" loads misemenu3.bmp as "mise"; "6" or "1.0" loads none, while anything below 1
  // has already become "1" in MenuProgress.
  if (m == "1" || m == "2" || m == "3" || m == "4" || m == "5") LoadImageAt(g, "mise", "misemenu" + m, 800, 362, 0, 0, 1);
  for (const auto& p : kAfterMissions) Load(g, p);

  // Comes after the menu's own pictures because later loads lie on top.
  if (g.edition.introInMenu && s.introPending) LoadIntroPictures(g);
  s.menuPage = "menu";
}

}  // namespace quorl
