#include "engine/sdl/frame_pacer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/prctl.h>
#endif

namespace quorl::engine {

namespace {

constexpr double kSixtieth = 1000.0 / 60.0;
// With vsync on a display that does not say its rate, frames are held to this.
constexpr int kGuardHzUnknown = 240;

std::string Hz(double periodMs) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f Hz", 1000.0 / periodMs);
  return text;
}

}  // namespace

Pacing ChoosePacing(PassRate rate, int displayHz, bool vsyncWorks, bool uncapped, FrameRate frames) {
  if (uncapped) return {};
  double guard = displayHz > 0 ? 1000.0 / (displayHz + 4) : 0;
  double refresh = displayHz > 0 ? 1000.0 / displayHz : 0;
  bool sixtyHz = displayHz >= 59 && displayHz <= 61;
  if (rate == PassRate::Display) {
    if (vsyncWorks) return {true, 0, guard};
    return {false, 1000.0 / (displayHz > 0 ? displayHz : 60), 0};
  }
  if (frames == FrameRate::Uncapped) return {false, kSixtieth, 0, true, 0, refresh};
  if (frames == FrameRate::Display) {
    if (vsyncWorks) return {true, kSixtieth, displayHz > 0 ? guard : 1000.0 / (kGuardHzUnknown + 4), true, 0, refresh};
    if (displayHz > 0) return {false, kSixtieth, 0, true, refresh, refresh};
  }
  if (sixtyHz && vsyncWorks) return {true, 0, guard};
  return {false, kSixtieth, 0};
}

std::string DescribePacing(const Pacing& p, PassRate rate, int displayHz) {
  std::string display = displayHz > 0 ? "the display's " + std::to_string(displayHz) + " Hz" : "the display";
  if (!p.vsync && p.periodMs == 0) return "frames and passes as fast as they go (uncapped)";
  if (rate == PassRate::Display)
    return "one frame per pass at " + (p.vsync ? display + " (vsync)" : Hz(p.periodMs) + " (own timing)");
  if (p.between) {
    std::string how = p.vsync        ? "at " + display + " (vsync)"
                      : p.frameMs > 0 ? "at " + Hz(p.frameMs) + " (own timing, no vsync)"
                                      : "as fast as they draw (uncapped)";
    return "frames " + how + ", each drawn between the last two of 60 passes a second";
  }
  return "one frame per pass, 60 passes a second (" + (p.vsync ? display + " vsync" : std::string("own timing")) + ")";
}

double FramePacer::NextWake(double nowMs) {
  if (due_ < 0) due_ = nowMs;
  due_ += period_;
  // Behind by less than a pass: go on at once and stay on the grid. Behind by
  // more: a new grid from now, so the passes missed are not made up.
  if (nowMs - due_ > period_) due_ = nowMs;
  return due_;
}

double PassGrid::Take(double t) {
  // A frame may come a refresh or a slow frame after a pass was due (two or
  // more passes run then), so only a longer delay counts as a stall.
  if (!started_ || t - (last_ + period_) > kStallPeriods * period_) last_ = t;
  else last_ += period_;
  started_ = true;
  return last_;
}

double PassGrid::Share(double t) const { return std::clamp((t - last_) / period_, 0.0, 1.0); }

SmoothPacer::SmoothPacer(const Pacing& pacing)
    : pacing_(pacing),
      grid_(pacing.periodMs > 0 ? pacing.periodMs : kSixtieth),
      cap_(std::max(1e-3, pacing.vsync ? pacing.guardMs : pacing.frameMs)) {}

void SmoothPacer::Repace(const Pacing& pacing) {
  pacing_ = pacing;
  cap_ = FramePacer(std::max(1e-3, pacing.vsync ? pacing.guardMs : pacing.frameMs));
  capDue_ = -1;
  lastSwap_ = -1e300;
}

void SmoothPacer::Begin(double firstPassMs) {
  if (!grid_.started()) grid_.Take(firstPassMs);
}

// With vsync, a frame begins when the swap before it returned, at a refresh:
// timed by that, the steps stay even however long the pass between took.
double SmoothPacer::FrameTime(double now) const {
  double refresh = pacing_.refreshMs > 0 ? pacing_.refreshMs : kSixtieth;
  return pacing_.vsync && now - lastSwap_ < refresh ? lastSwap_ : now;
}

double SmoothPacer::AfterPass(FrameHooks& hooks) {
  double now = hooks.Now();
  if (!grid_.started()) grid_.Take(now);
  bool capped = (pacing_.vsync ? pacing_.guardMs : pacing_.frameMs) > 0;
  for (;;) {
    double t = FrameTime(now);
    bool passDue = grid_.Due(t);
    if (passDue && passesSinceFrame_ < kPassesPerFrame) {
      ++passesSinceFrame_;
      return grid_.Take(t);
    }
    if (capped && capDue_ > now) {  // the next frame's time has not come
      hooks.Sleep(passDue ? capDue_ : std::min(capDue_, grid_.NextDue()));
      now = hooks.Now();
      lastSwap_ = -1e300;  // a swap that had to be held back did not wait for a refresh
      continue;
    }
    hooks.Frame(grid_.Share(t));
    ++frames_;
    passesSinceFrame_ = 0;
    now = hooks.Now();
    if (pacing_.vsync) lastSwap_ = now;
    if (capped) capDue_ = cap_.NextWake(now);
  }
}

void SleepUntil(double wakeMs, double (*now)()) {
  // Again when a sleep ends early (a signal, or a system clock a hair ahead of now's).
  for (double left; (left = wakeMs - now()) > 0;)
    std::this_thread::sleep_for(std::chrono::microseconds(std::max(1LL, std::llround(left * 1000.0))));
}

void KeepSleepsTight() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);  // one nanosecond, the least there is
#endif
}

void SpinUntil(double wakeMs, double (*now)()) {
  double left = wakeMs - now();
  if (left > 1.5) std::this_thread::sleep_for(std::chrono::microseconds(std::llround((left - 1.0) * 1000.0)));
  while (now() < wakeMs) std::this_thread::yield();
}

}  // namespace quorl::engine
