// Two copies of the game (the two editions share the player's folders) change
// settings and progress at the same time: every file stays whole, and a
// second copy never undoes what the first saved.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "app/settings.hpp"
#include "frontend/frontend.hpp"
#include "frontend/ini_file.hpp"
#include "support/media_files.hpp"
#include "support/plain_user.hpp"
#include "support/test_game.hpp"

namespace fs = std::filesystem;

namespace quorl {
namespace {

constexpr int kChanges = 200;

// What copy `who` writes at its change i: a volume step (both keys in one
// change) and a progress that only grows.
void Writer(test::TestGame& t, const fs::path& settings, char who) {
  for (int i = 0; i < kChanges; ++i) {
    std::string v = std::to_string(i % 101), problem;
    if (!WriteSettings(settings.string(), "sound", {{"music", v}, {"effects", v}, {"by", std::string(1, who)}},
                       problem))
      ::_exit(1);
    t.s.missionProgress = std::to_string(i % 5 + 1);
    t.s.savedBestScore = std::to_string(2 * i + (who == 'B'));
    WriteProgress(*t.game);
  }
  ::_exit(0);
}

TEST(TwoGames, WritingAtOnceNeitherTearsNorUndoes) {
  test::TestGame t;
  const fs::path settings = t.media / "settings.ini";
  const fs::path progress = t.media / "mise.ini";
  pid_t pids[2];
  for (int k = 0; k < 2; ++k) {
    pids[k] = ::fork();
    ASSERT_GE(pids[k], 0);
    if (pids[k] == 0) Writer(t, settings, k == 0 ? 'A' : 'B');
  }
  // Meanwhile every look at the files finds them whole, the volumes together.
  int looks = 0, torn = 0, apart = 0;
  for (bool running = true; running;) {
    running = false;
    for (pid_t pid : pids) running |= ::waitpid(pid, nullptr, WNOHANG) == 0;
    std::string problem;
    if (!fs::exists(settings)) continue;
    Settings s = ReadSettings(settings.string(), problem);
    std::string mise = ReadIniValue(progress.string(), "menu", "mise", "", 50);
    ++looks;
    torn += !problem.empty() || mise.empty();
    apart += s.music != s.effects;
  }
  int status = 0;
  for (pid_t pid : pids) {
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
  }
  EXPECT_EQ(torn, 0) << "of " << looks << " looks";
  EXPECT_EQ(apart, 0) << "of " << looks << " looks";

  // The last settings are one copy's whole last version.
  std::set<std::string> last{"[sound]\nmusic=" + std::to_string((kChanges - 1) % 101) + "\neffects=" +
                                 std::to_string((kChanges - 1) % 101) + "\nby=A\n",
                             "[sound]\nmusic=" + std::to_string((kChanges - 1) % 101) + "\neffects=" +
                                 std::to_string((kChanges - 1) % 101) + "\nby=B\n"};
  EXPECT_EQ(last.count(test::ReadFileBytes(settings)), 1u) << test::ReadFileBytes(settings);
  // Progress keeps the highest mission and best score either copy reached.
  EXPECT_EQ(test::ReadFileBytes(progress), "[menu]\r\nmise=5\r\nscore=" + std::to_string(2 * (kChanges - 1) + 1) + "\r\n");
  EXPECT_TRUE(test::TempFilesIn(t.media).empty()) << test::TempFilesIn(t.media).front();
}

}  // namespace
}  // namespace quorl
