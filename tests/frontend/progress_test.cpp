// The progress file: reads, the mended first start, writes that keep the rest
// of the file and never leave it torn.
#include <gtest/gtest.h>

#include "frontend/frontend.hpp"
#include "frontend/ini_file.hpp"
#include "frontend_fixture.hpp"

namespace fs = std::filesystem;

namespace quorl::test {
namespace {

const std::string kNotFound = "hodnota nenalezena";

TEST(Progress, Reads) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: no file
    std::string mise, score;
  } cases[] = {
      {"missing file", nullptr, "1", "0"},
      {"missing key", "[menu]\nmise=3\n", "3", kNotFound},
      {"missing section", "[other]\nmise=4\nscore=5\n", kNotFound, kNotFound},
      {"empty file", "", kNotFound, kNotFound},
      {"60 characters", "[menu]\nmise=123456789012345678901234567890123456789012345678901234567890\nscore=7\n",
       "1234567890123456789012345678901234567890123456789", "7"},
      {"not a number", "[menu]\nmise=abc\nscore=-\n", "abc", "-"},
      {"case, spaces, CRLF", "[MENU]\r\n  Mise = 2 \r\nSCORE=15.5\r\n", "2", "15.5"},
      {"first of two", "[menu]\nmise=2\nmise=4\n[menu]\nscore=9\n", "2", kNotFound},
      {"other sections around", "; saved by the game\n[video]\nmise=9\n\n[menu]\n;mise=5\nscore=120\nmise=3\n", "3", "120"},
      {"empty value", "[menu]\nmise=\nscore=0\n", "", "0"},
      {"binary junk", "\xff\xfe[menu\0]\x01=\n", kNotFound, kNotFound},
  };
  for (const auto& c : cases) {
    FrontEndGame t(Quorlan(), "");
    if (c.file) WriteFileBytes(t.media / "mise.ini", c.file);
    ReadProgress(*t.game);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.s.missionProgress, c.mise);
    EXPECT_EQ(t.s.savedBestScore, c.score);
    if (!c.file) {
      EXPECT_EQ(ReadFileBytes(t.media / "mise.ini"), "[menu]\nmise=1\nscore=0\n");
    }
  }
}

TEST(Progress, MissingFileStillOffersMissionOne) {
  FrontEndGame t(Quorlan(), "");
  ToMenu(t);
  EXPECT_EQ(t.s.missionProgress, "1");
  EXPECT_NE(t.Image("mise"), nullptr);
}

TEST(Progress, WritesKeepEverythingElse) {
  struct Case {
    const char* name;
    const char* before;
    const char* after;
  } cases[] = {
      {"replace in place", "; comment\n[video]\nmode=1\n\n[menu]\n; progress\nmise=2\nscore=10\nother=x\n[sound]\nvol=3\n",
       "; comment\n[video]\nmode=1\n\n[menu]\n; progress\nmise=4\nscore=99\nother=x\n[sound]\nvol=3\n"},
      {"add keys to the section", "[menu]\nother=x\n\n[sound]\nvol=3\n", "[menu]\nother=x\nmise=4\nscore=99\n\n[sound]\nvol=3\n"},
      {"add the section", "[sound]\nvol=3\n", "[sound]\nvol=3\n\n[menu]\nmise=4\nscore=99\n"},
      {"keep CRLF", "[menu]\r\nmise=2\r\nscore=10\r\n", "[menu]\r\nmise=4\r\nscore=99\r\n"},
      {"missing file", nullptr, "[menu]\nmise=4\nscore=99\n"},
  };
  for (const auto& c : cases) {
    FrontEndGame t(Quorlan(), c.before ? c.before : "");
    t.s.missionProgress = "4";
    t.s.savedBestScore = "99";
    WriteProgress(*t.game);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadFileBytes(t.media / "mise.ini"), c.after);
    EXPECT_FALSE(fs::exists(IniTempPath((t.media / "mise.ini").string())));
    t.s.missionProgress = t.s.savedBestScore = "";
    ReadProgress(*t.game);
    EXPECT_EQ(t.s.missionProgress, "4");
    EXPECT_EQ(t.s.savedBestScore, "99");
  }
}

TEST(Progress, InterruptedWriteLeavesTheOldFileWhole) {
  const std::string old = "[menu]\nmise=3\nscore=250\n";
  FrontEndGame t(Quorlan(), old);
  fs::path ini = t.media / "mise.ini", temp = IniTempPath(ini.string());
  // The temporary file cannot be made: the write stops before the rename.
  fs::create_directory(temp);
  t.s.missionProgress = "5";
  t.s.savedBestScore = "999";
  WriteProgress(*t.game);
  EXPECT_EQ(ReadFileBytes(ini), old);
  ReadProgress(*t.game);
  EXPECT_EQ(t.s.missionProgress, "3");
  // A leftover temporary file from a crash is neither read nor in the way.
  fs::remove(temp);
  WriteFileBytes(temp, "[menu]\nmise=");
  ReadProgress(*t.game);
  EXPECT_EQ(t.s.savedBestScore, "250");
  t.s.missionProgress = "5";
  WriteProgress(*t.game);
  EXPECT_EQ(ReadFileBytes(ini), "[menu]\nmise=5\nscore=250\n");
  EXPECT_FALSE(fs::exists(temp));
}

TEST(Progress, MenuSetUpRereadsTheFile) {
  FrontEndGame t(Quorlan(), "[menu]\nmise=2\nscore=0\n");
  ToMenu(t);
  EXPECT_EQ(t.s.missionProgress, "2");
  WriteFileBytes(t.media / "mise.ini", "[menu]\nmise=4\nscore=10\n");
  SetUpMenu(*t.game);
  EXPECT_EQ(t.s.missionProgress, "4");
  EXPECT_EQ(t.s.savedBestScore, "10");
  EXPECT_NE(t.Image("mise")->path.find("misemenu4"), std::string::npos);
}

}  // namespace
}  // namespace quorl::test
