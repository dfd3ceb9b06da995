// The window is never larger than the screen: a scale that does not fit gives way
// to the largest that does, and --verbose says so.
#include <gtest/gtest.h>

#include "engine/sdl/window_fit.hpp"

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
    EXPECT_EQ(engine::FitScale(c.wanted, c.w, c.h).scale, c.expected) << c.wanted << " on " << c.w << " x " << c.h;
}

TEST(WindowFit, SaysSoOnlyWhenTheScaleGivesWay) {
  EXPECT_EQ(engine::FitScale(2, 1024, 768).note, "scale 2 does not fit the screen's 1024 x 768, using 1");
  EXPECT_EQ(engine::FitScale(2, 1920, 1200).note, "");
  EXPECT_EQ(engine::FitScale(1, 640, 480).note, "");
  EXPECT_EQ(engine::FitScale(3, 0, 0).note, "");
}

}  // namespace
}  // namespace quorl::test
