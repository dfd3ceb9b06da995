// Frames between passes on a made-up clock and a made-up display: the rules
// keep sixty passes a second at any refresh rate, and a thing moving at a
// steady speed is drawn a steady step further in every frame shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/motion.hpp"
#include "engine/sdl/frame_pacer.hpp"

namespace quorl::engine {
namespace {

constexpr double kSixtieth = 1000.0 / 60.0;

// A display with vsync: a swap waits for the next refresh after the frame is drawn.
struct Display : FrameHooks {
  struct Shown {
    double at;            // the refresh that shows it
    float mover, jumper;  // where the two pictures were drawn
    long passes;          // passes run before it was drawn
  };
  Display(double hz, double drawMs, const Motion& m) : refresh(1000.0 / hz), draw(drawMs), motion(m) {}
  double Now() override { return clock; }
  void Frame(double share) override {
    Poses poses;
    motion.Blend(share, poses);
    clock += draw;
    clock = (std::floor(clock / refresh + 1e-9) + 1) * refresh;
    shown.push_back({clock, poses.images[0].x, poses.images[1].x, passes});
  }
  void Sleep(double until) override { clock = std::max(clock, until); }

  double refresh, draw;
  const Motion& motion;
  double clock = 1000.25;  // not on a refresh
  long passes = 0;
  std::vector<Shown> shown;
};

struct Outcome {
  long passes = 0;  // with their rules' time in the 10 s
  std::vector<Display::Shown> shown;
  double firstAtJump = 0;  // the jumper where the first frame after its jump drew it
  double longestGap = 0;   // between two frames shown, in refreshes
  double stepRatio = 0;    // largest over smallest step of the mover
  double speedRatio = 0;   // likewise for step over time between frames
};

constexpr long kJumpPass = 300;
constexpr float kJumpTo = 600;

// Ten simulated seconds of passes (each working workMs, a little more every
// seventh) and the frames between them. Both pictures move half a pixel a
// pass by the rules' clock; the jumper is put far away at one pass.
Outcome Simulate(double hz, double workMs = 0.6, double drawMs = 1.0) {
  auto pixels = std::make_shared<Pixels>();
  pixels->width = pixels->height = 8;
  pixels->rgba = PixelBytes(std::initializer_list<std::uint8_t>{0, 0, 0, 255});
  World world;
  Image img;
  img.pixels = pixels;
  world.images.Put("mover", img);
  world.images.Put("jumper", img);
  Motion motion;
  Display display(hz, drawMs, motion);
  SmoothPacer pacer(ChoosePacing(PassRate::Sixty, int(std::lround(hz)), true, false, FrameRate::Display));
  const double start = display.clock;
  pacer.Begin(start);
  double rulesClock = start;
  Outcome run;
  for (long pass = 0; rulesClock < start + 10000; ++pass) {
    ++run.passes;
    float x = float(100 + 0.5 * (rulesClock - start) / kSixtieth);
    world.images.Find("mover")->item.position = {x, 100};
    world.images.Find("jumper")->item.position = {pass >= kJumpPass ? kJumpTo + x - 100 : x, 200};
    motion.Take(world);
    display.passes = pass + 1;
    display.clock += workMs + (pass % 7 == 0 ? 1.0 : 0.0);
    rulesClock = pacer.AfterPass(display);
  }
  run.shown = display.shown;
  double minStep = 1e9, maxStep = 0, minSpeed = 1e9, maxSpeed = 0;
  for (std::size_t i = 1; i < run.shown.size(); ++i) {
    const auto &a = run.shown[i - 1], &b = run.shown[i];
    if (a.passes <= kJumpPass && b.passes > kJumpPass && run.firstAtJump == 0) run.firstAtJump = b.jumper;
    if (i < 10) continue;  // the first frames start the grid
    run.longestGap = std::max(run.longestGap, (b.at - a.at) / display.refresh);
    double step = b.mover - a.mover, speed = step / (b.at - a.at);
    minStep = std::min(minStep, step), maxStep = std::max(maxStep, step);
    minSpeed = std::min(minSpeed, speed), maxSpeed = std::max(maxSpeed, speed);
  }
  run.stepRatio = minStep > 0 ? maxStep / minStep : 1e9;
  run.speedRatio = minSpeed > 0 ? maxSpeed / minSpeed : 1e9;
  return run;
}

TEST(SmoothFrames, SixtyPassesASecondAndEvenStepsAtEveryRefreshRate) {
  for (double hz : {50.0, 60.0, 75.0, 120.0, 144.0, 240.0}) {
    Outcome run = Simulate(hz);
    EXPECT_NEAR(run.passes, 600, 1) << hz << " Hz";
    // One frame on every refresh: the step per frame is the step per refresh.
    EXPECT_NEAR(run.longestGap, 1, 1e-6) << hz << " Hz";
    EXPECT_LE(run.stepRatio, 1.1) << hz << " Hz";
    EXPECT_LE(run.speedRatio, 1.1) << hz << " Hz";
    // Where it jumped to, or on from there when two passes ran before the frame;
    // never on the way from where it was (which is hundreds of pixels back).
    float landed = kJumpTo + float(0.5 * kJumpPass);
    EXPECT_GE(run.firstAtJump, landed) << hz << " Hz";
    EXPECT_LE(run.firstAtJump, landed + 0.5f) << hz << " Hz";
  }
}

TEST(SmoothFrames, ADisplayOfSixtyPointNineFourDriftsWithoutAHitch) {
  Outcome run = Simulate(59.94);
  EXPECT_NEAR(run.passes, 600, 1);
  EXPECT_LE(run.stepRatio, 1.1);
}

TEST(SmoothFrames, FramesSlowerThanTheDisplayStillLeaveSixtyPasses) {
  // Each frame takes 25 ms to draw, so it misses a refresh: 30 frames a second
  // on a 60 Hz display, two passes between them, the rules at their pace.
  Outcome run = Simulate(60, 0.6, 25);
  EXPECT_NEAR(run.passes, 600, 1);
  EXPECT_NEAR(double(run.shown.size()), 300, 3);
  EXPECT_LE(run.speedRatio, 1.1);
}

TEST(SmoothFrames, WithoutVsyncFramesKeepTheDisplaysRateByTheirOwnClock) {
  Pacing p = ChoosePacing(PassRate::Sixty, 144, false, false, FrameRate::Display);
  ASSERT_TRUE(p.between);
  ASSERT_FALSE(p.vsync);
  struct Sleeper : FrameHooks {
    double clock = 0;
    std::vector<double> frames;
    double Now() override { return clock; }
    void Frame(double) override { frames.push_back(clock), clock += 1.0; }
    void Sleep(double until) override { clock = std::max(clock, until) + 0.05; }  // sleeps overshoot a little
  } hooks;
  SmoothPacer pacer(p);
  pacer.Begin(0);
  long passes = 0;
  for (double rules = 0; rules < 10000; ++passes) {
    hooks.clock += 0.5;
    rules = pacer.AfterPass(hooks);
  }
  EXPECT_NEAR(passes, 600, 1);
  EXPECT_NEAR(double(hooks.frames.size()), 1440, 3);
}

TEST(SmoothFrames, AStallStartsANewGridAndAFrameComesBetweenCatchUps) {
  PassGrid grid;
  double t = 0;
  grid.Take(t);
  for (int i = 0; i < 10; ++i) grid.Take(t += kSixtieth);
  // Two refreshes late (a slow display): both passes run, on the grid.
  double late = t + 2 * kSixtieth + 5;
  ASSERT_TRUE(grid.Due(late));
  EXPECT_DOUBLE_EQ(grid.Take(late), t + kSixtieth);
  EXPECT_DOUBLE_EQ(grid.Take(late), t + 2 * kSixtieth);
  EXPECT_FALSE(grid.Due(late));
  EXPECT_NEAR(grid.Share(late), 5 / kSixtieth, 1e-9);
  // A frame 70 ms late (a slow renderer): the four passes due run, on the grid.
  double slow = late + 70;
  for (int i = 3; i <= 6; ++i) EXPECT_DOUBLE_EQ(grid.Take(slow), t + i * kSixtieth) << i;
  EXPECT_FALSE(grid.Due(slow));
  // A quarter-second hitch: the pass after it runs at once, the missed ones never.
  double hitch = slow + 250;
  EXPECT_DOUBLE_EQ(grid.Take(hitch), hitch);
  EXPECT_FALSE(grid.Due(hitch + 1));
  EXPECT_EQ(grid.Share(hitch - 1), 0);  // never before its last pass
}

TEST(SmoothFrames, BrowserFramesAtAnyRateMakeSixtyPasses) {
  // The page's loop: at each animation frame, the passes due, then one frame.
  for (double hz : {50.0, 60.0, 144.0, 200.0}) {
    PassGrid grid;
    long passes = 0, frames = 0;
    double first = 0;
    for (double t = 3.3; t < 10000 + 3.3; t += 1000.0 / hz, ++frames) {
      double jitter = 0.3 * std::sin(frames * 1.7);  // callbacks come a little early or late
      for (int n = 0; grid.Due(t + jitter) && n < SmoothPacer::kPassesPerFrame; ++n) {
        double at = grid.Take(t + jitter);
        if (passes++ == 0) first = at;
      }
    }
    EXPECT_NEAR(passes, 600, 1) << hz << " Hz";
    EXPECT_NEAR(first, 3.3, 0.31);
    if (hz > 60) {
      EXPECT_GT(frames, passes) << hz << " Hz";
    }
  }
}

TEST(SmoothFrames, ChoosingTheWayFramesArePaced) {
  const struct {
    int hz;
    bool vsyncWorks, uncapped;
    FrameRate frames;
    bool between, vsync;
    double frameMs;
  } cases[] = {
      {144, true, false, FrameRate::Display, true, true, 0},
      {60, true, false, FrameRate::Display, true, true, 0},
      {0, true, false, FrameRate::Display, true, true, 0},
      {75, false, false, FrameRate::Display, true, false, 1000.0 / 75},
      {0, false, false, FrameRate::Display, false, false, 0},  // nothing to follow: one frame per pass
      {144, true, false, FrameRate::Uncapped, true, false, 0},
      {144, true, false, FrameRate::Pass, false, false, 0},
      {60, true, false, FrameRate::Pass, false, true, 0},
      {144, true, true, FrameRate::Display, false, false, 0},
  };
  for (const auto& c : cases) {
    Pacing p = ChoosePacing(PassRate::Sixty, c.hz, c.vsyncWorks, c.uncapped, c.frames);
    EXPECT_EQ(p.between, c.between) << c.hz << " Hz, frames " << int(c.frames);
    EXPECT_EQ(p.vsync, c.vsync) << c.hz << " Hz, frames " << int(c.frames);
    EXPECT_NEAR(p.frameMs, c.frameMs, 1e-9) << c.hz << " Hz, frames " << int(c.frames);
    if (p.between) {
      EXPECT_NEAR(p.periodMs, kSixtieth, 1e-9) << "the passes keep their own grid";
      if (p.vsync) {
        EXPECT_GT(p.guardMs, 0) << "a swap that stops waiting is held";
      }
    }
  }
  // The display's own pass rate asked for: one frame per pass as before.
  EXPECT_FALSE(ChoosePacing(PassRate::Display, 144, true, false, FrameRate::Display).between);
}

TEST(SmoothFrames, TheVerboseLineSaysHowAndAtWhatRate) {
  EXPECT_EQ(DescribePacing(ChoosePacing(PassRate::Sixty, 144, true, false, FrameRate::Display), PassRate::Sixty, 144),
            "frames at the display's 144 Hz (vsync), each drawn between the last two of 60 passes a second");
  EXPECT_EQ(DescribePacing(ChoosePacing(PassRate::Sixty, 75, false, false, FrameRate::Display), PassRate::Sixty, 75),
            "frames at 75 Hz (own timing, no vsync), each drawn between the last two of 60 passes a second");
  EXPECT_EQ(DescribePacing(ChoosePacing(PassRate::Sixty, 0, false, false, FrameRate::Display), PassRate::Sixty, 0),
            "one frame per pass, 60 passes a second (own timing)");
  EXPECT_EQ(DescribePacing(ChoosePacing(PassRate::Sixty, 60, true, false, FrameRate::Pass), PassRate::Sixty, 60),
            "one frame per pass, 60 passes a second (the display's 60 Hz vsync)");
  EXPECT_EQ(DescribePacing(ChoosePacing(PassRate::Sixty, 60, true, true, FrameRate::Display), PassRate::Sixty, 60),
            "frames and passes as fast as they go (uncapped)");
}

}  // namespace
}  // namespace quorl::engine
