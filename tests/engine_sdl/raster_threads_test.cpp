// The software rasteriser's thread count: asked for before the context when
// the player has not set it, kept on llvmpipe, taken back on a hardware driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/sdl/raster_threads.hpp"
#include "window_fixture.hpp"

namespace quorl::engine {
namespace {

// Puts the variable back as the test found it.
class KeepVariable {
 public:
  KeepVariable() {
    if (const char* v = std::getenv("LP_NUM_THREADS")) had_ = v;
  }
  ~KeepVariable() {
    if (had_.empty()) unsetenv("LP_NUM_THREADS");
    else setenv("LP_NUM_THREADS", had_.c_str(), 1);
  }

 private:
  std::string had_;
};

std::string Variable() {
  const char* v = std::getenv("LP_NUM_THREADS");
  return v ? v : "(unset)";
}

TEST(RasterThreads, AFewForAnyMachine) {
  const struct {
    unsigned processors;
    int threads;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {4, 4}, {15, 4}, {64, 4}};
  for (const auto& c : cases) EXPECT_EQ(RasterThreadsFor(c.processors), c.threads) << c.processors;
}

TEST(RasterThreads, AskedForUnlessThePlayerSaidAndTakenBackOnHardware) {
  KeepVariable keep;
  const std::string ours = std::to_string(RasterThreadsFor(std::thread::hardware_concurrency()));
  unsetenv("LP_NUM_THREADS");
  ASSERT_TRUE(AskForRasterThreads());
  EXPECT_EQ(Variable(), ours);
  SettleRasterThreads(true, "llvmpipe (LLVM 15.0.6, 256 bits)", false);
  EXPECT_EQ(Variable(), ours) << "kept for the software rasteriser";
  SettleRasterThreads(true, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false);
  EXPECT_EQ(Variable(), "(unset)") << "a hardware driver never sees it";

  setenv("LP_NUM_THREADS", "7", 1);
  EXPECT_FALSE(AskForRasterThreads());
  SettleRasterThreads(false, "AMD Radeon RX 6600", false);
  SettleRasterThreads(false, "llvmpipe", false);
  EXPECT_EQ(Variable(), "7") << "the player's own value always wins";
}

// The rasteriser's own threads of this process, by the names it gives them.
int RasteriserThreads() {
  int n = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    n += name.rfind("llvmpipe-", 0) == 0;
  }
  return n;
}

TEST(RasterThreads, TheWindowAsksBeforeItsContext) {
  KeepVariable keep;
  unsetenv("LP_NUM_THREADS");
  SdlOptions o;
  o.uncapped = true;
  o.mute = true;
  auto r = test::StartWindowWith(o);
  ASSERT_TRUE(r->core.started);
  EXPECT_EQ(Variable(), std::to_string(RasterThreadsFor(std::thread::hardware_concurrency())))
      << "this machine draws with llvmpipe";
  EXPECT_EQ(RasteriserThreads(), RasterThreadsFor(std::thread::hardware_concurrency()));
  r->engine.Shutdown();
}

}  // namespace
}  // namespace quorl::engine
