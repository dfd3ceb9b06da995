/*
 * Checks which file holds a player's progress: the one beside the media when that folder may be
 * written, otherwise a copy in the player's own data folder that starts from the installed file.
 * The tests build a scratch tree with Dirs, ask ChooseProgressFile for a path and compare it,
 * reading contents back through Slurp where a copy is expected. The four-argument form is handed
 * the writability and both folders, so the environment plays no part. The one-argument form
 * depends on XDG_DATA_HOME, so the last test sets that variable and puts it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/platform/media_location.hpp"
#include "app/platform/progress_location.hpp"

namespace fs = std::filesystem;

namespace quorl {
namespace {

struct Dirs {
  Dirs() {
    // The test's name keeps the scratch folders of different tests apart. current_test_info() is
    // null outside a running test, so a Dirs may only be made inside a test body.
    root = fs::temp_directory_path() /
           ("quorl-progress-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root / "media");
    std::ofstream(root / "media" / "mise.ini") << "[menu]\nmise=3\nscore=8\n";
  }
  ~Dirs() { fs::remove_all(root); }
  fs::path root;
};

std::string Slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(ProgressLocation, WritableMediaFolderKeepsTheFileThere) {
  Dirs d;
  std::string media = (d.root / "media").string();
  EXPECT_EQ(ChooseProgressFile(media, true, "/nowhere", "/nowhere"), media + "/mise.ini");
}

TEST(ProgressLocation, ReadOnlyInstallGivesEachPlayerACopy) {
  Dirs d;
  std::string media = (d.root / "media").string();
  std::string xdg = (d.root / "xdg").string();
  std::string chosen = ChooseProgressFile(media, false, xdg.c_str(), "/nowhere");
  EXPECT_EQ(chosen, xdg + "/quorl/mise.ini");
  EXPECT_EQ(Slurp(chosen), "[menu]\nmise=3\nscore=8\n") << "started from the installed file";
  // The player's own progress is never overwritten by the installed file.
  std::ofstream(chosen) << "[menu]\nmise=5\nscore=40\n";
  // The copy exists by now, so this second call must return it as it stands. The null home shows
  // that the XDG folder alone is enough.
  EXPECT_EQ(Slurp(ChooseProgressFile(media, false, xdg.c_str(), nullptr)), "[menu]\nmise=5\nscore=40\n");
  // Without XDG_DATA_HOME the home folder's standard place is used.
  std::string home = (d.root / "home").string();
  EXPECT_EQ(ChooseProgressFile(media, false, "", home.c_str()), home + "/.local/share/quorl/mise.ini");
  // With neither folder known there is nowhere to copy to, so the path beside the media comes back
  // although that folder is read-only.
  EXPECT_EQ(ChooseProgressFile(media, false, nullptr, nullptr), media + "/mise.ini");
}

TEST(ProgressLocation, TheInstalledLayoutIsNeverAPlayersFolder) {
  // The path is compared by whole components after tidying: a trailing slash and "x/.." change
  // nothing, while "quorl2" is another folder.
  const struct {
    const char* dir;
    bool installed;
  } cases[] = {
      {"/usr/share/games/quorl", true},   {"/opt/q/usr/share/games/quorl/", true},
      {"/usr/share/games/x/../quorl", true}, {"/usr/share/games/quorl2", false},
      {"/home/p/quorl/media", false},     {"build/media", false},
      {"share/games", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsInstalledMediaDir(c.dir), c.installed) << c.dir;

  // Unpacked where this user may write (root may write anywhere): the player's
  // own folder all the same, and nothing lands in the installed one.
  Dirs d;
  fs::path media = d.root / "usr" / "share" / "games" / "quorl";
  fs::create_directories(media);
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Copied before setenv, which may invalidate the pointer getenv returned.
  std::string saved = xdg ? xdg : "";
  setenv("XDG_DATA_HOME", (d.root / "data").c_str(), 1);
  std::string chosen = ChooseProgressFile(media.string());
  if (xdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(chosen, (d.root / "data" / "quorl" / "mise.ini").string());
  EXPECT_FALSE(fs::exists(media / "mise.ini"));
  // A build tree keeps it beside the media.
  EXPECT_EQ(ChooseProgressFile((d.root / "media").string()), (d.root / "media" / "mise.ini").string());
}

}  // namespace
}  // namespace quorl
