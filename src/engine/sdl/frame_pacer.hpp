#pragma once
// How the window keeps its pass rate, apart from SDL so it can be tried with a
// made-up clock.

namespace quorl::engine {

// The pass rate asked for: the game's own sixty, or whatever the display gives.
enum class PassRate { Sixty, Display };

struct Pacing {
  bool vsync = false;     // let the swap wait for the display
  double periodMs = 0;    // own pacing between passes; 0 for none
  // With vsync, a cap a little above the display's rate: a swap that stops
  // waiting (a hidden window, some compositors) must not let the game race.
  double guardMs = 0;
};

// Vsync only where it gives the rate wanted; else a sleep to the next ideal
// pass. displayHz is 0 when the display does not say.
Pacing ChoosePacing(PassRate rate, int displayHz, bool vsyncWorks, bool uncapped);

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

// Sleeps until the given time of NowMs's clock: the system's sleep for most of
// it, then a short spin for the last millisecond, which sleeps overshoot.
void SleepUntil(double wakeMs, double (*now)());

}  // namespace quorl::engine
