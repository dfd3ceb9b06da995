// The progress file: reads, the mended first start, writes that keep the rest
// of the file and never leave it torn.
#include <gtest/gtest.h>

#include "frontend/frontend.hpp"
#include "frontend/ini_file.hpp"
#include "frontend_fixture.hpp"
#include "support/plain_user.hpp"

namespace fs = std::filesystem;

namespace quorl::test {
namespace {

// This text is stored as the value itself when a key or its section is missing. A key that is
// there with nothing after "=" reads as an empty string instead.
const std::string kNotFound = "hodnota nenalezena";

// Values are kept as text, even when they are not numbers. The first match counts: of two "mise"
// lines the first is read, and a second [menu] section is not searched, so its score is not found.
// A value of 60 characters is cut to 49.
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
    // Starting without a file keeps "missing" apart from "empty": only a row with text, even empty
    // text, writes one.
    FrontEndGame t(Quorlan(), "");
    if (c.file) WriteFileBytes(t.media / "mise.ini", c.file);
    ReadProgress(*t.game);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.s.missionProgress, c.mise);
    EXPECT_EQ(t.s.savedBestScore, c.score);
    if (!c.file) {
      // Only a missing file is filled with the defaults. One that exists but lacks the keys gives
      // the not-found text.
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

// New keys go after the last filled line of the section, before the blank line that parts it from
// the next one. A new section gets a blank line ahead of it unless the file has no text yet. A
// last line without a break stays without one.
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
      {"CRLF, no break after the last line", "[menu]\r\nmise=2\r\nscore=10", "[menu]\r\nmise=4\r\nscore=99"},
      {"CRLF, a key added after an unbroken last line", "[menu]\r\nmise=2", "[menu]\r\nmise=4\r\nscore=99"},
      {"CR only", "[menu]\rmise=2\rscore=10\r", "[menu]\rmise=4\rscore=99\r"},
      {"each line keeps its own end", "[menu]\r\nmise=2\nscore=10\r\n", "[menu]\r\nmise=4\nscore=99\r\n"},
      {"byte-order mark", "\xEF\xBB\xBF[menu]\nmise=2\nscore=10\n", "\xEF\xBB\xBF[menu]\nmise=4\nscore=99\n"},
      {"byte-order mark, no section", "\xEF\xBB\xBF", "\xEF\xBB\xBF[menu]\nmise=4\nscore=99\n"},
      {"missing file", nullptr, "[menu]\nmise=4\nscore=99\n"},
  };
  for (const auto& c : cases) {
    FrontEndGame t(Quorlan(), c.before ? c.before : "");
    // Both values are above those in any row's file, since a write keeps the larger of the stored
    // and the new value.
    t.s.missionProgress = "4";
    t.s.savedBestScore = "99";
    WriteProgress(*t.game);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadFileBytes(t.media / "mise.ini"), c.after);
    EXPECT_TRUE(TempFilesIn(t.media).empty());
    // Emptied first, so that the values checked below can only come from the file.
    t.s.missionProgress = t.s.savedBestScore = "";
    ReadProgress(*t.game);
    EXPECT_EQ(t.s.missionProgress, "4");
    EXPECT_EQ(t.s.savedBestScore, "99");
  }
}

TEST(Progress, AWriteThatCannotFinishLeavesTheOldFileWhole) {
  const std::string old = "[menu]\nmise=3\nscore=250\n";
  FrontEndGame t(Quorlan(), old);
  fs::path ini = t.media / "mise.ini";
  // A folder the player may not write to: no temporary file can be made there.
  fs::permissions(t.media, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  auto done = AsPlainUser([&] {
    t.s.missionProgress = "5";
    t.s.savedBestScore = "999";
    WriteProgress(*t.game);
    return std::string("ok");
  });
  // An unchanged file means something only if the write was really tried, so the attempt itself is
  // checked first.
  ASSERT_TRUE(done);
  EXPECT_EQ(ReadFileBytes(ini), old);
  EXPECT_TRUE(TempFilesIn(t.media).empty());
  // A file the player may not read is never replaced by the two keys alone:
  // it may hold a mission they reached.
  LetPlainUserWrite(t.media);
  fs::permissions(ini, fs::perms::none);
  done = AsPlainUser([&] {
    t.s.missionProgress = "1";
    t.s.savedBestScore = "0";
    WriteProgress(*t.game);
    return std::string("ok");
  });
  ASSERT_TRUE(done);
  // Read access has to come back before the contents can be compared.
  fs::permissions(ini, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFileBytes(ini), old);
  EXPECT_TRUE(TempFilesIn(t.media).empty());

  // Leftovers of writes killed half-way, named as this version and the last one
  // did, are neither read nor in the way.
  for (const char* name : {"mise.ini.tmp", "mise.ini.4242-7-0.tmp"}) WriteFileBytes(t.media / name, "[menu]\nmise=");
  ReadProgress(*t.game);
  EXPECT_EQ(t.s.savedBestScore, "250");
  t.s.missionProgress = "5";
  WriteProgress(*t.game);
  // The score read back was 250 and was not changed, so only the mission moves, from 3 to 5.
  EXPECT_EQ(ReadFileBytes(ini), "[menu]\nmise=5\nscore=250\n");
  // These two are the ones planted above: the write left no temporary file of its own and removed
  // neither of them.
  EXPECT_EQ(TempFilesIn(t.media).size(), 2u) << "a fresh leftover may be a write in progress";
}

TEST(Progress, AnotherCopysFurtherProgressStays) {
  // Another copy of the game (the other edition, say) reached mission 4 with a
  // better score after this one read the file.
  FrontEndGame t(Quorlan(), "[menu]\r\nmise=2\r\nscore=100\r\n");
  ReadProgress(*t.game);
  // The game still holds 2 and 100 from its own read, so a write that trusted memory alone would
  // take the other copy's progress back.
  WriteFileBytes(t.media / "mise.ini", "[menu]\r\nmise=4\r\nscore=500\r\n");
  // The rows run in order on the same file, and each key is settled by itself. 2 and 300 both lose
  // to 4 and 500; then 5 raises the mission while 500 stays; then 900 raises the score as well.
  const struct {
    const char* mise;
    const char* score;
    const char* after;
  } cases[] = {
      {"2", "300", "[menu]\r\nmise=4\r\nscore=500\r\n"},
      {"5", "300", "[menu]\r\nmise=5\r\nscore=500\r\n"},
      {"5", "900", "[menu]\r\nmise=5\r\nscore=900\r\n"},
  };
  for (const auto& c : cases) {
    t.s.missionProgress = c.mise;
    t.s.savedBestScore = c.score;
    WriteProgress(*t.game);
    EXPECT_EQ(ReadFileBytes(t.media / "mise.ini"), c.after) << c.mise << " " << c.score;
  }
}

TEST(Progress, MenuSetUpRereadsTheFile) {
  FrontEndGame t(Quorlan(), "[menu]\nmise=2\nscore=0\n");
  ToMenu(t);
  EXPECT_EQ(t.s.missionProgress, "2");
  WriteFileBytes(t.media / "mise.ini", "[menu]\nmise=4\nscore=10\n");
  SetUpMenu(*t.game);
  EXPECT_EQ(t.s.missionProgress, "4");
  EXPECT_EQ(t.s.savedBestScore, "10");
  // The picture depends on the progress, so setting up the menu again has to load another file
  // under the same image name.
  EXPECT_NE(t.Image("mise")->path.find("misemenu4"), std::string::npos);
}

// A damaged progress file never locks mission 1 away, and a file the game
// can read is read whatever its line ends or byte-order mark.
TEST(Progress, DamagedFilesStillOpenMissionOne) {
  // What is read and what is offered differ on purpose: the "zero" row keeps "0" as its progress
  // text, shows mission 1's picture, and has "1" in the file after the start.
  struct Case {
    const char* name;
    // A std::string with a given length, because the binary row starts and ends with a zero byte
    // that a plain C string would stop at.
    std::string file;  // "<dir>": a directory in the file's place
    std::string read;
    const char* picture;
    std::string afterStart;  // "mise" in the file once mission 1 has started
  } cases[] = {
      {"empty", "", kNotFound, "misemenu1", "1"},
      {"binary junk", std::string("\x00\xff\x13junk\x00", 8), kNotFound, "misemenu1", "1"},
      {"no [menu] line", "mise=3\nscore=5\n", kNotFound, "misemenu1", "1"},
      {"zero", "[menu]\nmise=0\nscore=5\n", "0", "misemenu1", "1"},
      {"byte-order mark", "\xEF\xBB\xBF[menu]\r\nmise=3\r\nscore=5\r\n", "3", "misemenu3", "3"},
      {"CR-only line ends", "[menu]\rmise=2\rscore=5\r", "2", "misemenu2", "2"},
      {"a directory", "<dir>", kNotFound, "misemenu1", kNotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FrontEndGame t(Quorlan(), "");
    const fs::path ini = t.media / "mise.ini";
    // A directory can be neither read nor replaced as a file. The mission must start all the same,
    // and the value stays not found afterwards.
    if (c.file == "<dir>") fs::create_directory(ini);
    else WriteFileBytes(ini, c.file);
    // The file has to be in place before this call, which starts the game and sets up the menu
    // from it.
    ToSecondMenu(t);
    EXPECT_EQ(t.s.missionProgress, c.read);
    ClickAt(t, 100, 190, 20);
    ASSERT_EQ(t.s.menuPage, "mise");
    ASSERT_NE(t.Image("mise"), nullptr);
    EXPECT_NE(t.Image("mise")->path.find(std::string(c.picture) + ".bmp"), std::string::npos);
    ClickAt(t, 400, 205);
    ASSERT_EQ(t.s.missionId, "m1");
    ASSERT_TRUE(PassUntil(t, [&] { return t.s.screenMode == "game"; }, 300));
    // Reads the file directly and not through the game's state, to see what starting the mission
    // wrote.
    EXPECT_EQ(ReadIniValue(ini.string(), "menu", "mise", kNotFound, 50), c.afterStart);
    if (c.file == "<dir>") {
      EXPECT_TRUE(fs::is_directory(ini));
    }
    if (c.name == std::string("byte-order mark")) {
      // rfind with position 0 tests for a prefix: the byte-order mark and the CRLF after the
      // section line must have survived the write.
      EXPECT_EQ(ReadFileBytes(ini).rfind("\xEF\xBB\xBF[menu]\r\n", 0), 0u);
    }
  }
}

// A write changes the values and nothing the file does not own: its
// permission bits, and a link stays a link whose target gets the new text.
TEST(Progress, WritesKeepModeAndLinks) {
  enum class Kind { Mode600, AbsoluteLink, RelativeLink, LinkToLink };
  struct Case {
    const char* name;
    Kind kind;
  } cases[] = {{"mode 600", Kind::Mode600},
               {"absolute link", Kind::AbsoluteLink},
               {"relative link", Kind::RelativeLink},
               {"link to a link", Kind::LinkToLink}};
  const std::string before = "[menu]\r\nmise=2\r\nscore=10\r\n", after = "[menu]\r\nmise=4\r\nscore=99\r\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FrontEndGame t(Quorlan(), "");
    const fs::path ini = t.media / "mise.ini";
    // Made for every kind, as the search for leftovers at the end goes through all three folders.
    fs::create_directories(t.media / "saves" / "deep");
    // The target is the file that really holds the text, while the game always opens "mise.ini".
    // For the plain file they are the same.
    fs::path target = ini;
    switch (c.kind) {
      case Kind::Mode600:
        WriteFileBytes(ini, before);
        fs::permissions(ini, fs::perms::owner_read | fs::perms::owner_write);
        break;
      case Kind::AbsoluteLink:
        target = t.media / "saves" / "mine.ini";
        WriteFileBytes(target, before);
        fs::create_symlink(target, ini);
        break;
      case Kind::RelativeLink:
        target = t.media / "saves" / "deep" / "mine.ini";
        WriteFileBytes(target, before);
        fs::create_symlink("saves/deep/mine.ini", ini);
        break;
      case Kind::LinkToLink:
        target = t.media / "saves" / "deep" / "mine.ini";
        WriteFileBytes(target, before);
        // A relative link counts from the folder it stands in: "deep/mine.ini" means
        // saves/deep/mine.ini, not a "deep" folder beside "mise.ini". The second link is absolute,
        // so the chain mixes both forms.
        fs::create_symlink("deep/mine.ini", t.media / "saves" / "link.ini");
        fs::create_symlink(t.media / "saves" / "link.ini", ini);
        break;
    }
    // fs::status follows links, so this is the mode of the real file, while is_symlink below looks
    // at the link itself.
    const fs::perms mode = fs::status(target).permissions();
    t.s.missionProgress = "4";
    t.s.savedBestScore = "99";
    WriteProgress(*t.game);
    EXPECT_EQ(ReadFileBytes(target), after);
    EXPECT_EQ(fs::status(target).permissions(), mode);
    EXPECT_EQ(fs::is_symlink(ini), c.kind != Kind::Mode600);
    if (c.kind == Kind::LinkToLink) {
      EXPECT_TRUE(fs::is_symlink(t.media / "saves" / "link.ini"));
    }
    // A temporary file could be left beside the link or beside its target, so each folder on the
    // way is searched.
    for (const auto& dir : {t.media, t.media / "saves", t.media / "saves" / "deep"})
      for (const auto& e : fs::directory_iterator(dir))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    ReadProgress(*t.game);
    EXPECT_EQ(t.s.missionProgress, "4");
  }
}

}  // namespace
}  // namespace quorl::test
