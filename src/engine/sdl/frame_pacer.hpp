#pragma once
// How the window keeps its pass rate and draws its frames, apart from SDL so it
// can be tried with a made-up clock and a made-up display.
#include <string>

namespace quorl::engine {

// The pass rate asked for: the game's own sixty, or whatever the display gives.
enum class PassRate { Sixty, Display };

// How often frames are drawn at sixty passes a second: at the display's rate
// (each frame between the last two passes), as fast as the machine draws them
// (likewise), or one frame per pass.
enum class FrameRate { Display, Uncapped, Pass };

struct Pacing {
  bool vsync = false;     // let the swap wait for the display
  double periodMs = 0;    // own pacing between passes; 0 for none
  // With vsync, a cap a little above the display's rate: a swap that stops
  // waiting (a hidden window, some compositors) must not let the game race.
  double guardMs = 0;
  bool between = false;   // frames drawn between passes, each where things are at that moment
  double frameMs = 0;     // between passes without vsync: own pacing of the frames; 0 for none
  double refreshMs = 0;   // the display's refresh period, 0 when it does not say
};

// Vsync only where it gives the rate wanted; else a sleep to the next ideal
// pass. displayHz is 0 when the display does not say. Frames between passes
// need a display rate to follow: vsync, or a rate the display names (an
// unknown rate without vsync draws one frame per pass).
Pacing ChoosePacing(PassRate rate, int displayHz, bool vsyncWorks, bool uncapped, FrameRate frames);

// One line for --verbose: how frames are paced and at what rate.
std::string DescribePacing(const Pacing& p, PassRate rate, int displayHz);

// Wake-up times on a fixed grid of periods. Each pass is due one period after
// the last one's ideal time, not after its wake-up, so sleeps that overshoot
// do not add up. A pass late by less than a period runs at once; one later
// than that starts a new grid: a stall is not made up by a burst of passes.
class FramePacer {
 public:
  explicit FramePacer(double periodMs = 1000.0 / 60.0) : period_(periodMs) {}
  // When the pass that ends now may start the next one.
  double NextWake(double nowMs);
  double period() const { return period_; }

 private:
  double period_;
  double due_ = -1;
};

// The passes' own clock when frames come at the display's rate: pass n is due
// at the grid's start plus n periods, and the rules see that time, so every
// pass of a steady run lasts exactly one period however the frames fall.
class PassGrid {
 public:
  // Late by more than this many periods (a tenth of a second) is a stall: a
  // new grid, nothing made up. Less is caught up over the next frames, so
  // frames slower than the passes (a software renderer, a busy machine) do
  // not slow the rules.
  static constexpr double kStallPeriods = 6;

  explicit PassGrid(double periodMs = 1000.0 / 60.0) : period_(periodMs) {}
  bool started() const { return started_; }
  // Whether the next pass is due at time t (always, before the first).
  bool Due(double t) const { return !started_ || t >= last_ + period_; }
  // Starts the next pass, due at t or before; returns its time on the grid.
  double Take(double t);
  // The share of a pass gone by at t since the last pass started, 0 to 1.
  double Share(double t) const;
  double NextDue() const { return last_ + period_; }
  double period() const { return period_; }

 private:
  double period_;
  double last_ = 0;
  bool started_ = false;
};

// What the frames between passes need from the window; a test gives a
// made-up clock and display.
class FrameHooks {
 public:
  virtual ~FrameHooks() = default;
  virtual double Now() = 0;
  // Draws the scene the given share of the way from the last pass but one to
  // the last pass, and presents it (with vsync, the swap waits for the display).
  virtual void Frame(double share) = 0;
  virtual void Sleep(double untilMs) = 0;
};

// The window's loop between two passes: frames at the display's rate until the
// next pass is due, which then runs at once (two passes may fall between two
// frames of a slow display, and no frame between two of a fast one).
class SmoothPacer {
 public:
  // At most this many passes run back to back before a frame is drawn again.
  static constexpr int kPassesPerFrame = 4;

  explicit SmoothPacer(const Pacing& pacing = {});
  // Another display (the window moved): its pacing, the passes' grid kept.
  void Repace(const Pacing& pacing);
  // The first pass's time on the clock, before the first AfterPass.
  void Begin(double firstPassMs);
  // Draws frames after a pass until the next is due; returns that pass's time
  // on the grid, which is the rules' clock for it.
  double AfterPass(FrameHooks& hooks);
  long frames() const { return frames_; }

 private:
  double FrameTime(double now) const;

  Pacing pacing_;
  PassGrid grid_;
  FramePacer cap_;
  double capDue_ = -1;   // the next frame under own pacing or the guard
  double lastSwap_ = -1e300;
  int passesSinceFrame_ = 0;
  long frames_ = 0;
};

// Sleeps until the given time of now's clock. One sleep of the system: the
// few tenths of a millisecond it overshoots are not worth a core spinning.
void SleepUntil(double wakeMs, double (*now)());
// Asks the system to wake this thread's sleeps on time: Linux otherwise lets a
// sleep run up to 50 microseconds long to group wake-ups. Elsewhere nothing.
void KeepSleepsTight();
// The old way, kept for the pacing bench to set against: the system's sleep
// for most of it, then a spin through the last millisecond.
void SpinUntil(double wakeMs, double (*now)());

}  // namespace quorl::engine
