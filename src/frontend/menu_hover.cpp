// A beep each time the pointer reaches a different main-menu entry. The hover
// areas are a little wider than the click rectangles.
#include "frontend/frontend.hpp"
#include "game/game.hpp"

namespace quorl {

namespace {

struct HoverArea {
  const char* entry;
  int x1, x2, y1, y2;  // inclusive
};

constexpr HoverArea kAreas[] = {
    {"konec", 46, 329, 270, 289},
    {"autori", 46, 329, 236, 259},
    {"novahra", 46, 329, 176, 199},
};

}  // namespace

void UpdateMenuHover(Game& g) {
  auto& s = g.s;
  if (!s.menuHoverActive) return;
  int x = s.mouseState[1], y = s.mouseState[2];
  for (const auto& a : kAreas) {
    if (x < a.x1 || x > a.x2 || y < a.y1 || y > a.y2 || s.hoverEntry == a.entry) continue;
    s.hoverEntry = a.entry;
    g.r3d.soundlib.Select("beep");
    g.r3d.soundlib.Play(0, 0);
  }
}

}  // namespace quorl
