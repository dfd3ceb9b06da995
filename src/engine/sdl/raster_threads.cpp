/*
 * Limits a software rasteriser's threads through an environment variable. AskForRasterThreads sets
 * it before the driver can read it; SettleRasterThreads later takes that result and the renderer's
 * name, and removes the variable or reports it.
 */
#include "engine/sdl/raster_threads.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace quorl::engine {

namespace {

constexpr const char* kVariable = "LP_NUM_THREADS";
constexpr unsigned kMostThreads = 4;

}  // namespace

bool IsSoftwareRasteriser(const char* renderer) {
  std::string name = renderer ? renderer : "";
  return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
}

// hardware_concurrency gives 0 when it can't tell, which becomes 1 here; 2 stays 2 and 16 becomes
// 4.
int RasterThreadsFor(unsigned processors) { return int(std::clamp(processors, 1u, kMostThreads)); }

bool AskForRasterThreads() {
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
  return false;
#else
  if (std::getenv(kVariable)) return false;  // the player's own choice
  return setenv(kVariable, std::to_string(RasterThreadsFor(std::thread::hardware_concurrency())).c_str(), 0) == 0;
#endif
}

void SettleRasterThreads(bool asked, const char* renderer, bool verbose) {
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
  (void)asked, (void)renderer, (void)verbose;
#else
  std::string name = renderer ? renderer : "";
  if (!IsSoftwareRasteriser(renderer)) {
    // Only a value set by AskForRasterThreads is removed; one the player set stays.
    if (asked) unsetenv(kVariable);
    return;
  }
  if (verbose) {
    const char* n = std::getenv(kVariable);
    std::cerr << "quorl: software rasteriser " << name << ", " << (n ? n : "its own number of") << " threads"
              << (asked ? "" : " (LP_NUM_THREADS)") << "\n";
  }
#endif
}

}  // namespace quorl::engine
