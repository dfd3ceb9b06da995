// The pointer through the black bars of a window that is not 4:3: the
// picture's edges are the game's 0 and 799 (or 599), the bars clamp to them.
#include <gtest/gtest.h>

#include "engine/sdl/readback.hpp"
#include "window_fixture.hpp"

namespace quorl::test {
namespace {

struct Click {
  int wx, wy;  // in the window
  int x, y;    // in the game
};

void ExpectClicks(engine::R3D& r, const std::vector<Click>& clicks, const char* what) {
  for (const auto& c : clicks) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = c.wx;
    e.button.y = c.wy;
    SDL_PushEvent(&e);
    OnePass(r);
    EXPECT_EQ(r.core.mouseX, c.x) << what << " at " << c.wx << "," << c.wy;
    EXPECT_EQ(r.core.mouseY, c.y) << what << " at " << c.wx << "," << c.wy;
  }
}

TEST(WindowPointer, FramedWindowResizedKeepsFourByThreeAndMapsThroughTheBars) {
  engine::SdlOptions o;
  o.uncapped = true;
  o.framed = true;
  auto r = StartWindowWith(o);
  SDL_Window* w = SDL_GL_GetCurrentWindow();
  ASSERT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_RESIZABLE);
  ASSERT_FALSE(SDL_GetWindowFlags(w) & SDL_WINDOW_BORDERLESS);

  // Wider: bars of 100 at the left and the right, the picture 800 x 600 between.
  SDL_SetWindowSize(w, 1000, 600);
  OnePass(*r);
  ExpectClicks(*r, {{100, 0, 0, 0}, {899, 599, 799, 599}, {99, 300, 0, 300}, {950, 300, 799, 300}, {500, 300, 400, 300}},
               "1000 x 600");
  std::vector<std::uint8_t> rgba;
  int pw = 0, ph = 0;
  ASSERT_TRUE(engine::ReadPixels(*r->core.backend, rgba, pw, ph));
  EXPECT_EQ(pw, 800);
  EXPECT_EQ(ph, 600);

  // Taller and larger: 1200 x 1000 holds a 1200 x 900 picture, bars of 50 above and below.
  SDL_SetWindowSize(w, 1200, 1000);
  OnePass(*r);
  ExpectClicks(*r, {{0, 50, 0, 0}, {1199, 949, 799, 599}, {600, 10, 400, 0}, {600, 990, 400, 599}, {601, 500, 400, 300}},
               "1200 x 1000");
  ASSERT_TRUE(engine::ReadPixels(*r->core.backend, rgba, pw, ph));
  EXPECT_EQ(pw, 1200);
  EXPECT_EQ(ph, 900);
  r->engine.Shutdown();
}

TEST(WindowPointer, FullscreenOnAWideDesktopMapsThroughTheBars) {
  // The offscreen driver's desktop is 4:3; a wide one is made by hand here.
  engine::SdlOptions o;
  o.uncapped = true;
  auto r = StartWindowWith(o);
  SDL_Window* w = SDL_GL_GetCurrentWindow();
  SDL_SetWindowSize(w, 1280, 720);  // as a 16:9 fullscreen gives: a 960 x 720 picture
  OnePass(*r);
  ExpectClicks(*r, {{160, 0, 0, 0}, {1119, 719, 799, 599}, {159, 360, 0, 300}, {1120, 360, 799, 300}}, "1280 x 720");
  r->engine.Shutdown();
}

}  // namespace
}  // namespace quorl::test
