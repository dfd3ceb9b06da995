// The menu pages fade in, the new-game chain fades from picture to picture,
// and the whole menu fades out before a level starts.
#include <cmath>

#include "frontend/frontend.hpp"
#include "frontend/menu_images.hpp"
#include "game/game.hpp"

namespace quorl {

namespace {

struct PageLayout {
  const char* page;
  float x, y;
  const char* companion;  // placed at (0, 362) after the page picture; "" for none
};

constexpr PageLayout kPages[] = {
    {"menu", 20, 150, "smal1"},     {"menu2", 20, 150, "smal2"},  {"autori", 400, 250, "smal4"},
    {"novahra", 400, 250, ""},      {"novahra2", 400, 250, ""},   {"mise", 350, 170, "smal6"},
    {"dead", 350, 170, "smal5"},    {"dead11", 350, 170, ""},     {"dead22", 350, 170, ""},
    {"tut", 350, 170, ""},
};

bool IsTransitionPage(const std::string& page) {
  return page == "novahratma" || page == "menutma" || page == "novahratma2" || page == "m1" || page == "dead2";
}

void FadeInPage(Game& g) {
  auto& s = g.s;
  for (const char* name : {"autori", "novahra", "novahra2"}) PlaceImage(g, name, 800, 150);
  for (const char* name : {"smal1", "smal2", "smal3", "smal4", "smal5", "smal6"}) PlaceImage(g, name, 800, 362);
  if (s.menuLevel == 1) PlaceImage(g, "menu2", 800, 362);
  for (const char* name : {"mise", "dead", "dead11", "dead22", "tut"}) PlaceImage(g, name, 800, 362);
  s.menuFade = s.menuFade + g.r3d.powerMonitor.Scale(15);
  for (const auto& p : kPages) {
    if (s.menuPage != p.page) continue;
    PlaceImage(g, p.page, p.x, p.y);
    if (*p.companion) PlaceImage(g, p.companion, 0, 362);
  }
  if (s.menuPage == "novahra" && s.menuFade > 230) s.menuPage = "novahratma";
  if (s.menuPage == "novahra2" && s.menuFade > 230) s.menuPage = "menutma";
}

// One step of a chain fade-out; false once it has ended.
bool FadeOutStep(Game& g, const char* picture, float x, float y) {
  auto& s = g.s;
  double step = g.r3d.powerMonitor.Scale(20);
  if (s.menuFade < 2 * step) return false;
  s.menuFade = s.menuFade - step;
  PlaceImage(g, picture, x, y);
  return true;
}

void FadeOutMenuAndMusic(Game& g) {
  auto& s = g.s;
  double step = g.r3d.powerMonitor.Scale(20);
  if (s.menuFade >= step) {
    s.menuFade = s.menuFade - step;
    g.r3d.soundlib.Select("canrace1");
    g.r3d.soundlib.SetVolume(int(std::nearbyint(3000 - 15 * s.menuFade)));
    for (const char* name : {"autori", "novahra", "novahra2", "smal1", "smal2", "smal3", "smal4", "smal5", "smal6",
                             "mise", "dead", "back", "pruh1", "pruh2", "menu2", "dead22", "dead11", "tut"})
      TintImage(g, name);
  } else {
    g.r3d.soundlib.StopAll();
    LeaveMenu(g);
  }
}

}  // namespace

void DrawMenu(Game& g) {
  auto& s = g.s;
  TintCurrentImage(g);  // normally the lower stripe, left current by AnimateStripes

  if (!IsTransitionPage(s.menuPage)) {
    if (s.menuFade < 255 - 2 * g.r3d.powerMonitor.Scale(15)) {
      FadeInPage(g);
    } else if (s.menuPage == "novahra" || s.menuPage == "novahra2") {
      // A fade-in can end at 230 or below (at a steady 60 frames a second it
      // ends at 225): the new-game chain would then wait for ever.
      s.menuPage = s.menuPage == "novahra" ? "novahratma" : "menutma";
    }
  }

  if (s.menuPage == "novahratma" && !FadeOutStep(g, "novahra", 400, 250)) {
    s.menuFade = 0;
    s.menuPage = "novahra2";
  }
  if (s.menuPage == "menutma" && !FadeOutStep(g, "menu", 20, 150)) {
    s.menuFade = 255;
    s.menuPage = "novahratma2";
    g.r3d.soundlib.Select("load");
    g.r3d.soundlib.Play(0, 0);
  }
  if (s.menuPage == "novahratma2" && !FadeOutStep(g, "novahra2", 400, 250)) {
    PlaceImage(g, "menu", 800, 250);
    s.menuFade = 0;
    s.menuLevel = 2;
    s.menuPage = "menu2";
  }
  if (s.menuPage == "m1" || s.menuPage == "dead2") FadeOutMenuAndMusic(g);

  TintCurrentImage(g);
  TintImage(g, s.menuPage);
}

}  // namespace quorl
