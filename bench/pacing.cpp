// How closely the window's pacer wakes on its grid of passes, and what the
// waiting costs the main thread: its one sleep against the old sleep and a
// spin through the last millisecond, interleaved second by second in one run.
//   bench_pacing [seconds per way]
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "engine/sdl/frame_pacer.hpp"

using namespace quorl::engine;

namespace {

double Now() { return double(SDL_GetPerformanceCounter()) * 1000.0 / double(SDL_GetPerformanceFrequency()); }

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

struct Way {
  const char* name;
  void (*wait)(double, double (*)());
  bool systemSlack;          // the sleeps as loose as the system makes them by default
  std::vector<double> late;  // ms past the grid at each wake-up
  double cpuMs = 0, wallMs = 0;
};

// One second of passes (60) waited for one way, each late time kept.
void Second(Way& way) {
  FramePacer pacer;
#ifdef __linux__
  if (way.systemSlack) prctl(PR_SET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL);  // 0: back to the thread's default
#endif
  if (!way.systemSlack) KeepSleepsTight();
  double cpu = ThreadCpuMs(), start = Now();
  double due = pacer.NextWake(start);
  for (int i = 0; i < 60; ++i) {
    way.wait(due, Now);
    way.late.push_back(Now() - due);
    due = pacer.NextWake(Now());
  }
  way.cpuMs += ThreadCpuMs() - cpu;
  way.wallMs += Now() - start;
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  SDL_Init(SDL_INIT_TIMER);  // as the game does (on Windows it sets the timer's resolution)
  // The game's sleep with tight timers, then the same with the system's own slack, then the old spin.
  Way ways[] = {{"sleep", SleepUntil, false, {}}, {"sleep, loose", SleepUntil, true, {}},
                {"sleep + spin", SpinUntil, false, {}}};
  constexpr int kWays = 3;
  for (int s = 0; s < seconds; ++s) {
    // Rotate which goes first, so none always follows another.
    for (int i = 0; i < kWays; ++i) Second(ways[(s + i) % kWays]);
  }
  for (const Way& w : ways) {
    std::printf("pacer %-13s %zu passes: late by median %.3f ms, 99th percentile %.3f ms, worst %.3f ms; "
                "%.1f %% of a core\n",
                w.name, w.late.size(), Percentile(w.late, 0.5), Percentile(w.late, 0.99),
                *std::max_element(w.late.begin(), w.late.end()), 100 * w.cpuMs / w.wallMs);
  }
  double p99 = Percentile(ways[0].late, 0.99);
  std::printf("pacing jitter: 99th percentile %.3f ms from the grid (target 1 ms or less); the sleep costs %.2f x "
              "the spin's CPU\n",
              p99, (ways[0].cpuMs / ways[0].wallMs) / std::max(1e-9, ways[2].cpuMs / ways[2].wallMs));
  std::printf("tight timers: 99th percentile %.3f ms against %.3f ms with the system's slack\n", p99,
              Percentile(ways[1].late, 0.99));
  SDL_Quit();
  return 0;
}
