// How closely the window's own pacing keeps its grid of sixtieths: passes
// that do nothing but wait for their turn as the game's loop does. Prints how
// late each pass woke after its due time (median, 99th percentile, worst) and
// how much of a core the waiting took.
//   bench_pacing [passes]    600 by default (ten seconds)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/sdl/frame_pacer.hpp"

namespace {

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadCpuMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  int passes = argc > 1 ? std::atoi(argv[1]) : 600;
  if (passes <= 0) passes = 600;
  quorl::engine::FramePacer pacer(1000.0 / 60.0);
  std::vector<double> late;
  late.reserve(std::size_t(passes));
  double cpu0 = ThreadCpuMs(), start = NowMs();
  for (int i = 0; i < passes; ++i) {
    double due = pacer.NextWake(NowMs());
    quorl::engine::SleepUntil(due, NowMs);
    late.push_back(NowMs() - due);
  }
  double cpu = ThreadCpuMs() - cpu0, wall = NowMs() - start;
  std::sort(late.begin(), late.end());
  auto at = [&](double p) { return late[std::min(late.size() - 1, std::size_t(p * double(late.size())))]; };
  std::printf("pacing: %d passes at 60 a second, woken late by median %.3f ms, 99th percentile %.3f ms, worst %.3f ms; "
              "waiting took %.1f %% of a core\n",
              passes, at(0.5), at(0.99), late.back(), 100.0 * cpu / wall);
  return 0;
}
