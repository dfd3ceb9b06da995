// The window is never larger than the screen: a scale that does not fit gives way
// to the largest that does.
#include <gtest/gtest.h>

#include "engine/sdl/window_fit.hpp"
#include "window_fixture.hpp"

namespace quorl::test {
namespace {

TEST(WindowFit, TakesTheLargestScaleThatFitsTheUsableArea) {
  const struct {
    int wanted, w, h, expected;
  } cases[] = {
      {2, 1024, 768, 1},   // 1600 x 1200 would stand at (-288, -216)
      {2, 1600, 1200, 2},  // exactly fits
      {3, 1920, 1040, 1},  // a taskbar takes the height that 2 would need
      {4, 2560, 1400, 2},  {8, 3840, 2160, 3}, {1, 640, 480, 1},  // never below 1
      {3, 0, 0, 3},        // the display could not tell
      {0, 1024, 768, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::FittingScale(c.wanted, c.w, c.h), c.expected) << c.wanted << " on " << c.w << " x " << c.h;
}

TEST(WindowFit, ScaleTwoOnA1024By768DisplayOpensAt800By600AndSaysSoOnce) {
  engine::SdlOptions o;
  o.scale = 2;
  o.verbose = true;
  testing::internal::CaptureStderr();
  auto r = StartWindowWith(o);
  std::string said = testing::internal::GetCapturedStderr();
  SDL_Rect area{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &area), 0) << SDL_GetError();
  ASSERT_EQ(area.w, 1024) << "SDL's offscreen display";
  ASSERT_EQ(area.h, 768);
  int w = 0, h = 0;
  SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  const std::string note = "scale 2 does not fit the screen's 1024 x 768, using 1";
  ASSERT_NE(said.find(note), std::string::npos) << said;
  EXPECT_EQ(said.find(note), said.rfind(note)) << "said once";
}

TEST(WindowFit, AFittingScaleIsKeptSilently) {
  engine::SdlOptions o;
  o.verbose = true;
  testing::internal::CaptureStderr();
  auto r = StartWindowWith(o);
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("does not fit"), std::string::npos);
  int w = 0, h = 0;
  SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
  EXPECT_EQ(w, 800);
}

}  // namespace
}  // namespace quorl::test
