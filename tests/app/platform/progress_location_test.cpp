#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/platform/progress_location.hpp"

namespace fs = std::filesystem;

namespace quorl {
namespace {

struct Dirs {
  Dirs() {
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
  EXPECT_EQ(Slurp(ChooseProgressFile(media, false, xdg.c_str(), nullptr)), "[menu]\nmise=5\nscore=40\n");
  // Without XDG_DATA_HOME the home folder's standard place is used.
  std::string home = (d.root / "home").string();
  EXPECT_EQ(ChooseProgressFile(media, false, "", home.c_str()), home + "/.local/share/quorl/mise.ini");
  EXPECT_EQ(ChooseProgressFile(media, false, nullptr, nullptr), media + "/mise.ini");
}

}  // namespace
}  // namespace quorl
