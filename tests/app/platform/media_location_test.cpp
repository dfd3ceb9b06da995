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

}  // namespace
}  // namespace quorl
