#include "engine/sdl/frame_pacer.hpp"

#include <chrono>
#include <cmath>
#include <thread>

namespace quorl::engine {

Pacing ChoosePacing(PassRate rate, int displayHz, bool vsyncWorks, bool uncapped) {
  if (uncapped) return {};
  double guard = displayHz > 0 ? 1000.0 / (displayHz + 4) : 0;
  bool sixtyHz = displayHz >= 59 && displayHz <= 61;
  if (rate == PassRate::Display) {
    if (vsyncWorks) return {true, 0, guard};
    return {false, 1000.0 / (displayHz > 0 ? displayHz : 60), 0};
  }
  if (sixtyHz && vsyncWorks) return {true, 0, guard};
  return {false, 1000.0 / 60.0, 0};
}

double FramePacer::NextWake(double nowMs) {
  if (due_ < 0) due_ = nowMs;
  due_ += period_;
  // Behind by less than a pass: go on at once and stay on the grid. Behind by
  // more: a new grid from now, so the passes missed are not made up.
  if (nowMs - due_ > period_) due_ = nowMs;
  return due_;
}

void SleepUntil(double wakeMs, double (*now)()) {
  double left = wakeMs - now();
  if (left > 1.5) std::this_thread::sleep_for(std::chrono::microseconds(std::llround((left - 1.0) * 1000.0)));
  while (now() < wakeMs) std::this_thread::yield();
}

}  // namespace quorl::engine
