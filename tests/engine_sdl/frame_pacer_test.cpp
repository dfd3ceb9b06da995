// The pass scheduler on a made-up clock, and the choice between vsync and it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sdl/frame_pacer.hpp"

namespace quorl::engine {
namespace {

constexpr double kSixtieth = 1000.0 / 60.0;

TEST(FramePacer, WakesOnAFixedGridThatOvershootsDoNotMove) {
  FramePacer pacer;
  double now = 1000;
  double first = pacer.NextWake(now);
  EXPECT_DOUBLE_EQ(first, 1000 + kSixtieth);
  // Each sleep overshoots by 0.9 ms and each pass works 5 ms: the grid stays put.
  now = first + 0.9;
  for (int i = 2; i <= 600; ++i) {
    now += 5;
    double wake = pacer.NextWake(now);
    EXPECT_NEAR(wake, 1000 + i * kSixtieth, 1e-6) << "pass " << i;
    now = wake + 0.9;
  }
}

TEST(FramePacer, AStallStartsANewGridInsteadOfABurst) {
  FramePacer pacer;
  double now = 0;
  for (int i = 0; i < 10; ++i) now = pacer.NextWake(now);
  now += 250;  // a 250 ms hitch (a disk, a window manager)
  double wake = pacer.NextWake(now);
  EXPECT_DOUBLE_EQ(wake, now) << "the next pass runs at once";
  EXPECT_DOUBLE_EQ(pacer.NextWake(wake + 2), wake + kSixtieth) << "and the one after waits: none is made up";
}

TEST(FramePacer, APassLateByLessThanAPeriodKeepsTheGrid) {
  FramePacer pacer;
  double start = pacer.NextWake(0);  // due at one sixtieth
  double late = start + kSixtieth + 10;  // the pass took 10 ms more than its sixtieth
  double wake = pacer.NextWake(late);
  EXPECT_NEAR(wake, 2 * kSixtieth, 1e-9) << "already due: no sleep, and the grid holds";
  // Over a second of such passes the count stays at 60, never above.
  int passes = 0;
  double now = wake;
  while (now < wake + 1000 - 0.5) {  // a second, not counting the grid point at its end
    now = std::max(now + 1, pacer.NextWake(now));
    ++passes;
  }
  EXPECT_EQ(passes, 60);
}

TEST(Pacing, VsyncOnlyWhereItGivesTheRateAskedFor) {
  const struct {
    PassRate rate;
    int hz;
    bool vsyncWorks, uncapped;
    bool vsync;
    double periodMs;
  } cases[] = {
      {PassRate::Sixty, 60, true, false, true, 0},
      {PassRate::Sixty, 59, true, false, true, 0},  // 59.94 Hz modes report 59
      {PassRate::Sixty, 144, true, false, false, kSixtieth},
      {PassRate::Sixty, 75, true, false, false, kSixtieth},
      {PassRate::Sixty, 60, false, false, false, kSixtieth},
      {PassRate::Sixty, 0, true, false, false, kSixtieth},  // the display does not say
      {PassRate::Display, 144, true, false, true, 0},
      {PassRate::Display, 144, false, false, false, 1000.0 / 144},
      {PassRate::Display, 0, false, false, false, kSixtieth},
      {PassRate::Sixty, 144, true, true, false, 0},
      {PassRate::Display, 60, true, true, false, 0},
  };
  for (const auto& c : cases) {
    Pacing p = ChoosePacing(c.rate, c.hz, c.vsyncWorks, c.uncapped, FrameRate::Pass);
    EXPECT_EQ(p.vsync, c.vsync) << c.hz << " Hz, rate " << int(c.rate);
    EXPECT_NEAR(p.periodMs, c.periodMs, 1e-9) << c.hz << " Hz, rate " << int(c.rate);
    // Vsync keeps a cap just above the display's rate, in case a swap stops waiting.
    if (p.vsync) EXPECT_NEAR(p.guardMs, 1000.0 / (c.hz + 4), 1e-9) << c.hz << " Hz";
    else EXPECT_EQ(p.guardMs, 0) << c.hz << " Hz";
  }
}

TEST(Pacing, TheGuardNeverSleepsWhileVsyncHoldsTheRate) {
  // Vsync at 60 Hz, the guard's grid at 64 a second: after the first passes,
  // whose short waits end before the next refresh, every wake-up is already
  // due when the swap returns, so the guard costs nothing.
  Pacing p = ChoosePacing(PassRate::Sixty, 60, true, false, FrameRate::Pass);
  FramePacer guard(p.guardMs);
  double now = 0;
  long refresh = 0;
  for (int i = 0; i < 600; ++i) {
    double wake = guard.NextWake(now);
    EXPECT_LT(wake - now, 1000.0 / 60) << i;
    if (i >= 20) {
      EXPECT_LE(wake, now) << i;
    }
    while (refresh * (1000.0 / 60) <= std::max(now, wake)) ++refresh;  // the swap waits for the next refresh
    now = refresh * (1000.0 / 60);
  }
  // And a swap that stops waiting is held to 64 passes a second.
  for (int i = 0; i < 10; ++i) now = std::max(now + 0.5, guard.NextWake(now));  // what was behind runs at once
  int passes = 0;
  double start = now;
  while (now < start + 1000 - 1) now = std::max(now + 0.5, guard.NextWake(now)), ++passes;
  EXPECT_LE(passes, 65);
  EXPECT_GE(passes, 63);
}

TEST(Pacing, SleepUntilReachesTheTimeWithoutOvershootingMuch) {
  static double fake = 0;
  // A clock that moves 0.25 ms per look: the spin ends right at the target.
  auto clock = +[] { return fake += 0.25; };
  fake = 0;
  SleepUntil(0.9, clock);
  EXPECT_GE(fake, 0.9);
  EXPECT_LT(fake, 1.5);
}

}  // namespace
}  // namespace quorl::engine
