// The window's own pacing in real time. The offscreen driver has no vsync and
// would run as fast as it can, like a display far faster than 60 Hz.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "window_fixture.hpp"

namespace quorl::test {
namespace {

double Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

TEST(WindowPacing, HoldsSixtyPassesASecondAndMakesNoBurstAfterAStall) {
  auto r = StartWindowWith(engine::SdlOptions{}, 0);
  engine::WindowState st;
  ASSERT_TRUE(engine::GetWindowState(*r->core.backend, st));
  EXPECT_FALSE(st.vsync);
  EXPECT_NEAR(st.periodMs, 1000.0 / 60, 1e-9);

  for (int i = 0; i < 10; ++i) OnePass(*r);  // settle
  double start = Seconds();
  int passes = 0;
  while (Seconds() - start < 3.0) OnePass(*r), ++passes;
  double rate = passes / (Seconds() - start);
  EXPECT_GT(rate, 40) << "a busy machine may drop some (seven builds share this one), never most";
  EXPECT_LT(rate, 61.5);

  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the game stalls
  start = Seconds();
  passes = 0;
  while (Seconds() - start < 0.2) OnePass(*r), ++passes;
  EXPECT_LE(passes, 14) << "the 18 passes the stall missed are not made up";
  EXPECT_GE(passes, 5);
  r->engine.Shutdown();
}

TEST(WindowPacing, FramesBetweenPassesKeepTheRulesAtSixtyOnTheirOwnGrid) {
  // The offscreen driver has no vsync and names no rate: frames as fast as
  // they draw, which is what a player asking for it gets.
  engine::SdlOptions o;
  o.frames = engine::FrameRate::Uncapped;
  auto r = StartWindowWith(o, 0);
  engine::WindowState st;
  ASSERT_TRUE(engine::GetWindowState(*r->core.backend, st));
  EXPECT_TRUE(st.between);
  EXPECT_FALSE(st.vsync);

  for (int i = 0; i < 10; ++i) OnePass(*r);  // settle
  long framesBefore = (engine::GetWindowState(*r->core.backend, st), st.frames);
  double start = Seconds();
  int passes = 0, onGrid = 0;
  while (Seconds() - start < 2.0) {
    double before = r->core.now;
    OnePass(*r), ++passes;
    onGrid += std::abs(r->core.now - before - 1000.0 / 60) < 1e-6;
  }
  double rate = passes / (Seconds() - start);
  EXPECT_GT(rate, 40) << "a busy machine may drop some, never most";
  EXPECT_LT(rate, 61.5);
  EXPECT_GE(onGrid, passes * 9 / 10) << "each pass the rules see lasts one sixtieth, stalls aside";
  engine::GetWindowState(*r->core.backend, st);
  EXPECT_GT(st.frames - framesBefore, passes) << "more frames than passes";
  r->engine.Shutdown();
}

TEST(WindowPacing, UncappedRunsFree) {
  engine::SdlOptions o;
  o.uncapped = true;
  auto r = StartWindowWith(o, 0);
  engine::WindowState st;
  ASSERT_TRUE(engine::GetWindowState(*r->core.backend, st));
  EXPECT_FALSE(st.vsync);
  EXPECT_EQ(st.periodMs, 0);
  double start = Seconds();
  for (int i = 0; i < 60; ++i) OnePass(*r);
  EXPECT_LT(Seconds() - start, 0.9) << "60 empty passes take far less than a second";
  r->engine.Shutdown();
}

}  // namespace
}  // namespace quorl::test
