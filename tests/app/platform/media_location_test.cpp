#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/platform/media_location.hpp"

namespace fs = std::filesystem;

namespace quorl {
namespace {

// A program in the build tree (media beside it) and one installed as Debian lays out games
// (usr/games/quorlan, usr/share/games/quorl), in the same scratch root.
TEST(MediaLocation, BesideTheProgramElseTheInstalledFolder) {
  fs::path root = fs::temp_directory_path() / "quorl-media-location";
  fs::remove_all(root);
  fs::create_directories(root / "build" / "media");
  fs::create_directories(root / "usr" / "games");
  fs::create_directories(root / "usr" / "share" / "games" / "quorl");
  fs::create_directories(root / "odd");
  std::ofstream(root / "odd" / "media") << "a file, not a folder";

  EXPECT_EQ(DefaultMediaDir((root / "build").string()), (root / "build" / "media").string());
  EXPECT_EQ(DefaultMediaDir((root / "usr" / "games").string()), (root / "usr" / "share" / "games" / "quorl").string());
  EXPECT_EQ(DefaultMediaDir((root / "odd").string()), (root / "share" / "games" / "quorl").string());
  fs::remove_all(root);
}

// A folder that holds no pictures is said in one line that names it and the way out.
TEST(MediaLocation, AFolderWithoutMediaIsSaidPlainly) {
  fs::path root = fs::temp_directory_path() / "quorl-media-problem";
  fs::remove_all(root);
  fs::create_directories(root / "full");
  std::ofstream(root / "full" / "back.bmp") << "BM";
  fs::create_directories(root / "empty");
  std::ofstream(root / "empty" / "mise.ini") << "mise=1\n";
  struct Case {
    std::string dir;
    bool named;
    std::string says;  // "" when the folder is fine
  } cases[] = {
      {(root / "full").string(), true, ""},
      {(root / "full").string(), false, ""},
      {(root / "empty").string(), true, "holds none of the game's pictures"},
      {(root / "nowhere").string(), true, "does not exist"},
      {(root / "nowhere").string(), false, "no media folder: neither"},
  };
  for (const auto& c : cases) {
    std::string problem = MediaFolderProblem(c.dir, c.named, (root / "bin").string(), "quorlan");
    if (c.says.empty()) {
      EXPECT_EQ(problem, "") << c.dir;
      continue;
    }
    EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
  }
  EXPECT_NE(MediaFolderProblem((root / "nowhere").string(), false, (root / "bin").string(), "quorlan").find("--media"),
            std::string::npos);
  fs::remove_all(root);
}

}  // namespace
}  // namespace quorl
