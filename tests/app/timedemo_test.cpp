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

// Binary mode leaves line endings alone, so two files compare equal only when they match byte for
// byte.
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

// The window on no screen; under the sanitizers Mesa's own allocations show up
// as leaks of an unloaded module (as in the renderer's tests).
void Offscreen() {
  // Set in the test's own environment, from which the programs started later inherit it.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
}

// Plays one demo twice, first timed in a window and then headless, and compares the two state
// dumps. The media folder is a private copy because both runs read their progress from it.
TEST(Timedemo, EndsAsTheHeadlessReplayAndPrintsOneSummary) {
  Offscreen();
  fs::path media = test::MakeMediaCopy();
  fs::path demo = media / "start.demo";
  std::ofstream(demo) << kDemo;
  // A player's own progress (not a first start's), written by hand with bare line feeds.
  const std::string progress = "[menu]\nmise=1\nscore=4321\n";
  // The bare line feeds matter: progress written by the game ends its lines with a carriage return
  // and a line feed, so a needless rewrite would show even with the same numbers in it.
  std::ofstream(media / "mise.ini", std::ios::binary | std::ios::trunc) << progress;
  // Where the run may put scratch files: it must leave none.
  fs::path tmp = media / "tmp";
  fs::create_directories(tmp);
  // Only the timed run gets this folder; the variable is unset again before the replay, so what is
  // found there can come from nowhere else.
  setenv("TMPDIR", tmp.c_str(), 1);

  auto timed = test::RunExe("quorlan", "--media " + media.string() + " --timedemo " + demo.string() +
                                           " --dump-state " + (media / "timed.json").string());
  unsetenv("TMPDIR");
  ASSERT_EQ(timed.status, 0) << timed.err;
  EXPECT_TRUE(fs::is_empty(tmp)) << "a timedemo leaves nothing in TMPDIR";
  const std::string dump = Slurp(media / "timed.json");
  EXPECT_NE(dump.find("\"missionProgress\": \"1\""), std::string::npos) << dump.substr(0, 2000);
  EXPECT_NE(dump.find("\"savedBestScore\": \"4321\""), std::string::npos) << "the player's progress was read";
  // This also makes the replay a fair comparison: it starts from the same mission 1 and score 4321
  // as the timed run did.
  EXPECT_EQ(Slurp(media / "mise.ini"), progress) << "starting mission 1 again writes what the file holds";
  // The headless run is told the pass length and the count outright, with the numbers from the
  // demo's header, whereas the timed run has to take them from the header itself.
  auto replay = test::RunExe("quorlan", "--headless --dt 16.667 --frames 700 --media " + media.string() +
                                            " --input " + demo.string() + " --dump-state " +
                                            (media / "replay.json").string());
  ASSERT_EQ(replay.status, 0) << replay.err;
  // The dumps are compared as text, so any difference in a value, in the order or in the
  // formatting fails.
  EXPECT_EQ(Slurp(media / "timed.json"), Slurp(media / "replay.json"));

  EXPECT_EQ(std::count(timed.out.begin(), timed.out.end(), '\n'), 1) << timed.out;
  for (const char* part : {"700 passes in ", " passes/s", "median ", "99th percentile ", "worst ",
                           "slowest level load "})
    EXPECT_NE(timed.out.find(part), std::string::npos) << part << " in: " << timed.out;
  // Only the first digit of the pass is matched, so the load may shift within passes 600 to 699
  // without breaking the test.
  EXPECT_NE(timed.out.find(" ms (pass 6"), std::string::npos) << "mission 1 loads after the menu fades: " << timed.out;
  fs::remove_all(media);
}

TEST(Timedemo, TheCommandLinesPassLengthWinsOverTheDemos) {
  Offscreen();
  fs::path media = test::MakeMediaCopy();
  fs::path demo = media / "start.demo";
  std::ofstream(demo) << kDemo;  // recorded at 16.667 ms a pass
  // The count still comes from the header, so 700 passes now cover about 23.3 seconds of game time
  // instead of 11.7. Had the header's 16.667 won, the dump would differ from the replay at 33.333.
  auto timed = test::RunExe("quorlan", "--media " + media.string() + " --timedemo " + demo.string() +
                                           " --dt 33.333 --dump-state " + (media / "timed.json").string());
  ASSERT_EQ(timed.status, 0) << timed.err;
  auto replay = test::RunExe("quorlan", "--headless --dt 33.333 --frames 700 --media " + media.string() +
                                            " --input " + demo.string() + " --dump-state " +
                                            (media / "replay.json").string());
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(Slurp(media / "timed.json"), Slurp(media / "replay.json"));
  fs::remove_all(media);
}

TEST(Timedemo, IsMute) {
  Offscreen();
  fs::path media = test::MakeMediaCopy();
  fs::path demo = media / "start.demo";
  std::ofstream(demo) << kDemo;
  // SDL's disk driver writes whatever reaches the audio device into a file.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  // Without a delay between buffers the disk driver does not hold the run to the pace of real
  // playback.
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  fs::path heard = media / "heard.raw";
  setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
  // An ordinary run comes first to prove that this set-up does produce a file. Without it, a
  // missing file after the timedemo would prove nothing.
  auto played = test::RunExe("quorlan", "--media " + media.string() + " --dt 16.667 --frames 30 --uncapped");
  ASSERT_EQ(played.status, 0) << played.err;
  ASSERT_TRUE(fs::exists(heard)) << "the disk driver stands in for the sound device";
  // Removed so that the file can only exist later if the timedemo itself opened the device.
  fs::remove(heard);
  auto timed = test::RunExe("quorlan", "--media " + media.string() + " --timedemo " + demo.string() + " --frames 30");
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  ASSERT_EQ(timed.status, 0) << timed.err;
  EXPECT_FALSE(fs::exists(heard)) << "a timedemo opened the sound device";
  fs::remove_all(media);
}

TEST(Timedemo, ABadDemoIsOneLineAndNonZero) {
  fs::path media = test::MakeMediaCopy();
  std::ofstream(media / "nodt.demo") << "# edition quorlan\n2 press Enter\n";
  std::ofstream(media / "cz.demo") << "# edition quorlcz\n# dt 16.667\n2 press Enter\n";
  std::ofstream(media / "bad.demo") << "# dt fast\n2 press Enter\n";
  std::ofstream(media / "dt0.demo") << "# dt 0\n# frames 10\n2 press Enter\n";
  std::ofstream(media / "frames0.demo") << "# dt 16.667\n# frames 0\n2 press Enter\n";
  // The faults are a missing pass length, another edition, a pass length that is no number, a pass
  // length of 0, a count of 0, a missing file, and --timedemo together with --input. The two zeros
  // parse as numbers and still have to be refused.
  const std::string cases[] = {"--timedemo " + (media / "nodt.demo").string(),
                               "--timedemo " + (media / "cz.demo").string(),
                               "--timedemo " + (media / "bad.demo").string(),
                               "--timedemo " + (media / "dt0.demo").string(),
                               "--timedemo " + (media / "frames0.demo").string(),
                               "--timedemo /nonexistent/file.demo",
                               "--timedemo " + (media / "cz.demo").string() + " --input " +
                                   (media / "cz.demo").string()};
  for (const auto& args : cases) {
    auto r = test::RunExe("quorlan", "--headless " + args);
    EXPECT_NE(r.status, 0) << args;
    // Counting line feeds checks that the message is there, that it ends its line and that nothing
    // follows it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
  }
  fs::remove_all(media);
}

}  // namespace
}  // namespace quorl
