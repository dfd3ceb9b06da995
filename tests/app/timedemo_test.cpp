// --timedemo: a recorded demo played as fast as the window draws it ends in
// the same state as its headless replay, and says how fast it went.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/test_game.hpp"

namespace fs = std::filesystem;

namespace quorl {
namespace {

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The intro, the new-game chain and the first seconds of mission 1.
const char* kDemo =
    "# edition quorlan\n# dt 16.667\n# frames 700\n"
    "2 press Enter\n4 press Enter\n10 move 100 187\n12 click\n400 move 100 187\n402 click\n"
    "600 move 500 200\n602 click\n650 down Up\n690 up Up\n";

TEST(Timedemo, EndsAsTheHeadlessReplayAndPrintsOneSummary) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Under the sanitizers Mesa's own allocations show up as leaks of an unloaded
  // module (as in the renderer's tests); address and UB checks stay on.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  fs::path media = test::MakeMediaCopy();
  fs::path demo = media / "start.demo";
  std::ofstream(demo) << kDemo;
  const std::string progress = Slurp(media / "mise.ini");

  auto timed = test::RunExe("quorlan", "--media " + media.string() + " --timedemo " + demo.string() +
                                           " --dump-state " + (media / "timed.json").string());
  ASSERT_EQ(timed.status, 0) << timed.err;
  EXPECT_EQ(Slurp(media / "mise.ini"), progress) << "a timedemo leaves the player's progress alone";
  auto replay = test::RunExe("quorlan", "--headless --dt 16.667 --frames 700 --media " + media.string() +
                                            " --input " + demo.string() + " --dump-state " +
                                            (media / "replay.json").string());
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(Slurp(media / "timed.json"), Slurp(media / "replay.json"));

  EXPECT_EQ(std::count(timed.out.begin(), timed.out.end(), '\n'), 1) << timed.out;
  for (const char* part : {"700 passes in ", " passes/s", "median ", "99th percentile ", "worst ",
                           "slowest level load "})
    EXPECT_NE(timed.out.find(part), std::string::npos) << part << " in: " << timed.out;
  EXPECT_NE(timed.out.find(" ms (pass 6"), std::string::npos) << "mission 1 loads after the menu fades: " << timed.out;
  fs::remove_all(media);
}

TEST(Timedemo, ABadDemoIsOneLineAndNonZero) {
  fs::path media = test::MakeMediaCopy();
  std::ofstream(media / "nodt.demo") << "# edition quorlan\n2 press Enter\n";
  std::ofstream(media / "cz.demo") << "# edition quorlcz\n# dt 16.667\n2 press Enter\n";
  std::ofstream(media / "bad.demo") << "# dt fast\n2 press Enter\n";
  const std::string cases[] = {"--timedemo " + (media / "nodt.demo").string(),
                               "--timedemo " + (media / "cz.demo").string(),
                               "--timedemo " + (media / "bad.demo").string(),
                               "--timedemo /nonexistent/file.demo",
                               "--timedemo " + (media / "cz.demo").string() + " --input " +
                                   (media / "cz.demo").string()};
  for (const auto& args : cases) {
    auto r = test::RunExe("quorlan", "--headless " + args);
    EXPECT_NE(r.status, 0) << args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
  }
  fs::remove_all(media);
}

}  // namespace
}  // namespace quorl
