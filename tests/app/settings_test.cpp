// The settings file: what is read, what a write keeps, what the command line
// overrides, and damaged files that must never stop the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "app/settings.hpp"
#include "app/window_options.hpp"
#include "support/plain_user.hpp"
#include "support/test_game.hpp"

namespace quorl {
namespace {

namespace fs = std::filesystem;

// A scratch folder for one settings file, removed again on destruction. The process id keeps test
// programs running side by side apart, and the counter does the same for several folders within
// one program, such as one per table row.
struct Folder {
  Folder() {
    dir = fs::temp_directory_path() / ("quorl-settings-" + std::to_string(getpid()) + "-" + std::to_string(n++));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Folder() { fs::remove_all(dir); }
  // Binary mode puts carriage returns, byte-order marks and control bytes on disk exactly as
  // given. The temporary stream closes at the end of its statement, so the file is complete before
  // the path is handed out.
  std::string Write(const std::string& text) {
    std::ofstream(dir / "settings.ini", std::ios::binary) << text;
    return (dir / "settings.ini").string();
  }
  std::string Text() const {
    std::ifstream in(dir / "settings.ini", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir;
  static inline int n = 0;
};

TEST(Settings, FolderFollowsXdgThenHome) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // The values are copied because the setenv calls below may invalidate the pointers from getenv.
  std::string savedXdg = xdg ? xdg : "", savedHome = home ? home : "";
  setenv("XDG_CONFIG_HOME", "/x/conf", 1);
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(SettingsFile(), "/x/conf/quorl/settings.ini");
  setenv("XDG_CONFIG_HOME", "", 1);  // empty counts as unset
  EXPECT_EQ(SettingsFile(), "/home/p/.config/quorl/settings.ini");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  // An empty path means that no folder is known. WindowOptions is given the same empty path in a
  // later test and must cope with it.
  EXPECT_EQ(SettingsFile(), "");
  // Only variables that were set before are put back; the others are already unset at this point.
  if (xdg) setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
  if (home) setenv("HOME", savedHome.c_str(), 1);
}

TEST(Settings, ReadsEveryKnownKeyAndDefaultsTheRest) {
  // Each row pairs a file's text with the values that must come out of it; keys is the number of
  // bindings accepted, and problem tells whether a complaint is expected. A bad value falls back
  // to its default instead of being clamped: scale=9 gives 1, not 8, and music=-5 gives 100, not
  // 0. Unknown sections and keys are passed over without a complaint.
  const struct {
    const char* text;
    bool fullscreen, framed, displayRate;
    int scale, music, effects;
    std::size_t keys;
    bool problem;
  } cases[] = {
      {"", false, false, false, 1, 100, 100, 0, false},
      {"[window]\nfullscreen=1\nscale=3\nframed=yes\nrate=display\n[sound]\nmusic=40\neffects=0\n[keys]\nW=Up\nS=Down\n",
       true, true, true, 3, 40, 0, 2, false},
      {"[Window]\r\nFullScreen = on\r\n; a comment\r\n[SOUND]\r\nMusic= 7 \r\n", true, false, false, 1, 7, 100, 0, false},
      {"[sound]\nmusic=70\n", false, false, false, 1, 70, 100, 0, false},  // partial: the rest default
      {"[window]\nscale=2    # twice\nrate=display ; own\n[keys]\nW=Up   # climb\n", false, false, true, 2, 100, 100, 1, false},
      {"[window]\nscale=9\nrate=144\n[sound]\nmusic=-5\neffects=loud\n", false, false, false, 1, 100, 100, 0, true},
      // A torn section head hides its keys: they keep their defaults.
      {"[window]\nfullscreen=1\ngarbage line\n[sound\nmusic=10\n", true, false, false, 1, 100, 100, 0, true},
      {"[keys]\n=Up\nA=\nD=Right\n", false, false, false, 1, 100, 100, 1, true},
      {"[later]\nshiny=1\n[window]\nvsyncmode=3\n", false, false, false, 1, 100, 100, 0, false},  // newer keys: no fault
      {"\x01\xff\xfe\x13garbage\n\x7f", false, false, false, 1, 100, 100, 0, true},
      // The top of each range, and each volume from its own key.
      {"[window]\nscale=8\n[sound]\nmusic=100\neffects=0\n", false, false, false, 8, 100, 0, 0, false},
      {"[window]\nscale=2\t# a tab, then a comment\n", false, false, false, 2, 100, 100, 0, false},
      // A byte-order mark hides nothing.
      {"\xEF\xBB\xBF[window]\nscale=2\n", false, false, false, 2, 100, 100, 0, false},
      // A key given twice: the first counts, the one a write changes.
      {"[sound]\nmusic=50\nmusic=90\n[sound]\nmusic=70\neffects=20\n", false, false, false, 1, 50, 20, 0, false},
  };
  for (const auto& c : cases) {
    Folder f;
    std::string problem;
    Settings s = ReadSettings(f.Write(c.text), problem);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(s.fullscreen, c.fullscreen);
    EXPECT_EQ(s.framed, c.framed);
    EXPECT_EQ(s.displayRate, c.displayRate);
    EXPECT_EQ(s.scale, c.scale);
    EXPECT_EQ(s.music, c.music);
    EXPECT_EQ(s.effects, c.effects);
    EXPECT_EQ(s.keys.size(), c.keys);
    for (const auto& [physical, key] : s.keys) EXPECT_EQ(key.find('#'), std::string::npos) << "comments are cut";
    EXPECT_EQ(!problem.empty(), c.problem) << problem;
    // However many faults a file has, they must fit on one line, because the text is meant to be
    // printed as a single warning.
    EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line";
  }
}

TEST(Settings, MissingOrUnreadableFileGivesDefaults) {
  Folder f;
  std::string problem;
  Settings s = ReadSettings((f.dir / "none.ini").string(), problem);
  EXPECT_EQ(s.music, 100);
  EXPECT_TRUE(problem.empty()) << "a first start has no file, and that is fine";
  // Unlike a missing file, something that exists but cannot be read as a file is reported, and the
  // defaults still apply.
  fs::create_directories(f.dir / "settings.ini");  // a folder where the file should be
  s = ReadSettings((f.dir / "settings.ini").string(), problem);
  EXPECT_EQ(s.scale, 1);
  EXPECT_FALSE(problem.empty());
}

TEST(Settings, WriteReplacesOneKeyAndKeepsEverythingElse) {
  Folder f;
  std::string path = f.Write("; mine\n[window]\nscale=2\nfuture=yes\n[keys]\nW=Up\n[other]\nx=1\n");
  std::string problem;
  // The three writes show the three cases. fullscreen is new to [window], so it goes after
  // future=yes and before [keys]. [sound] does not exist, so it is added at the end after a blank
  // line. scale is present, so its 2 becomes 3 in place.
  ASSERT_TRUE(WriteSettings(path, "window", {{"fullscreen", "1"}}, problem)) << problem;
  ASSERT_TRUE(WriteSettings(path, "sound", {{"music", "30"}, {"effects", "20"}}, problem)) << problem;
  ASSERT_TRUE(WriteSettings(path, "window", {{"scale", "3"}}, problem)) << problem;
  EXPECT_EQ(f.Text(), "; mine\n[window]\nscale=3\nfuture=yes\nfullscreen=1\n[keys]\nW=Up\n[other]\nx=1\n\n[sound]\n"
                      "music=30\neffects=20\n");
  // A temporary file left behind would mean that a write did not finish its replacement or clean
  // up after itself.
  EXPECT_TRUE(test::TempFilesIn(f.dir).empty());
  // A first write makes the folder too.
  std::string fresh = (f.dir / "new" / "quorl" / "settings.ini").string();
  // Neither "new" nor "quorl" exists yet, so both levels have to be created.
  ASSERT_TRUE(WriteSettings(fresh, "window", {{"fullscreen", "0"}}, problem));
  EXPECT_FALSE(ReadSettings(fresh, problem).fullscreen);
  EXPECT_TRUE(problem.empty());
}

TEST(Settings, AWriteKeepsTheMarkAndChangesTheKeyTheReaderTakes) {
  Folder f;
  std::string path = f.Write("\xEF\xBB\xBF[sound]\r\nmusic=50\r\nmusic=90\r\n");
  std::string problem;
  // The reader takes the first of two equal keys, so the write has to change that one: 50 becomes
  // 40 and the second line keeps its 90. Changing the later line would leave the reader at 50. The
  // mark and the carriage returns must survive as well.
  ASSERT_TRUE(WriteSettings(path, "sound", {{"music", "40"}}, problem));
  EXPECT_EQ(f.Text(), "\xEF\xBB\xBF[sound]\r\nmusic=40\r\nmusic=90\r\n");
  EXPECT_EQ(ReadSettings(path, problem).music, 40) << "the change sticks";
  EXPECT_TRUE(problem.empty()) << problem;
}

// Reading and writing are tried on four kinds of file that the settings code must refuse. Both
// calls have to report a problem and return promptly, and the file must keep its type and, where
// it has one, its size.
TEST(Settings, FilesItMustNotTouchAreNeitherWaitedOnNorWritten) {
  enum class Kind { Unreadable, Fifo, Folder, Huge };
  const struct {
    const char* name;
    Kind kind;
    const char* problem;  // what the write says
  } cases[] = {
      {"mode 000", Kind::Unreadable, "cannot be read"},
      {"a FIFO", Kind::Fifo, "not a plain file"},
      {"a folder", Kind::Folder, "not a plain file"},
      {"over 1 MB", Kind::Huge, "larger than 1 MB"},
  };
  const std::string kept = "[window]\nscale=2\n[sound]\nmusic=50\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Folder f;
    test::LetPlainUserWrite(f.dir);
    fs::path file = f.dir / "settings.ini";
    switch (c.kind) {
      case Kind::Unreadable:
        f.Write(kept);
        // Permission bits do not stop root, so this case only means something because the calls
        // below run as a plain user.
        fs::permissions(file, fs::perms::none);
        break;
      case Kind::Fifo: ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0); break;
      case Kind::Folder: fs::create_directory(file); break;
      case Kind::Huge:
        f.Write(kept);
        // One byte over the limit. The valid text stays at the front, so a reader that took just
        // the beginning would return scale 2 and fail the check for 1.
        fs::resize_file(file, kMaxSettingsBytes + 1);
        break;
    }
    auto before = fs::symlink_status(file);
    // A size is only asked of regular files; file_size may throw for a folder or a FIFO.
    auto size = c.kind == Kind::Fifo || c.kind == Kind::Folder ? 0 : fs::file_size(file);
    // As the player: a FIFO that waited for a writer would be stopped by the alarm.
    auto seen = test::AsPlainUser([&] {
      ::alarm(5);
      // Everything the checks need is packed into one string, since that is what AsPlainUser hands
      // back: the scale, whether the read complained, whether the write went through, and the
      // write's own message.
      std::string readProblem, writeProblem;
      Settings s = ReadSettings(file.string(), readProblem);
      bool wrote = WriteSettings(file.string(), "sound", {{"music", "40"}, {"effects", "40"}}, writeProblem);
      return std::to_string(s.scale) + (readProblem.empty() ? " quiet" : " said") + (wrote ? " wrote " : " refused ") +
             writeProblem;
    });
    ASSERT_TRUE(seen) << "the settings were waited on";
    // The first 15 characters are exactly "1 said refused ": the default scale, a complaint from
    // the read and a refused write. The reason follows and is checked separately.
    EXPECT_EQ(seen->substr(0, 15), "1 said refused ") << *seen;
    EXPECT_NE(seen->find(c.problem), std::string::npos) << *seen;
    EXPECT_EQ(seen->find('\n'), std::string::npos) << "one line";
    // symlink_status does not follow links, so a link put in the file's place would show up as a
    // changed type.
    EXPECT_EQ(fs::symlink_status(file).type(), before.type());
    if (c.kind == Kind::Unreadable || c.kind == Kind::Huge) {
      // Reading the text back needs permission again when the test itself does not run as root.
      fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_EQ(fs::file_size(file), size);
      if (c.kind == Kind::Unreadable) {
        EXPECT_EQ(f.Text(), kept) << "left byte for byte";
      }
    }
    EXPECT_TRUE(test::TempFilesIn(f.dir).empty());
  }
}

TEST(Settings, WithoutAFolderTheyCannotBeKeptAndThatIsSaidOnce) {
  Options o;
  o.verbose = true;
  engine::SdlOptions so = WindowOptions(o, "");
  testing::internal::CaptureStderr();
  so.settingChanged("sound", {{"music", "90"}, {"effects", "90"}});
  // The second change must stay silent, so the callback has to remember between calls that it has
  // already complained.
  so.settingChanged("sound", {{"music", "80"}, {"effects", "80"}});
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "quorl: settings cannot be kept: neither XDG_CONFIG_HOME nor HOME names a folder\n");
}

TEST(Settings, CommandLineOverridesForTheRunAndIsNotWrittenBack) {
  Folder f;
  std::string path = f.Write("[window]\nscale=3\nframed=1\nrate=display\n[sound]\nmusic=20\n");
  Options o;
  o.scale = 2;
  // scaleGiven tells an explicit --scale 1 from the default of 1. Without it the file's scale=3
  // would win over a player who asked for 1.
  o.scaleGiven = true;
  o.fullscreen = true;
  o.uncapped = true;
  engine::SdlOptions so = WindowOptions(o, path);
  // Each option is settled on its own: the scale comes from the command line although the file
  // says 3, while the frame, the volume and the pass rate come from the file because nothing
  // overrides them.
  EXPECT_EQ(so.scale, 2);
  EXPECT_TRUE(so.fullscreen);
  EXPECT_TRUE(so.framed);
  EXPECT_TRUE(so.uncapped);
  EXPECT_EQ(so.musicVolume, 20);
  EXPECT_EQ(so.passRate, engine::PassRate::Display);
  EXPECT_EQ(f.Text(), "[window]\nscale=3\nframed=1\nrate=display\n[sound]\nmusic=20\n") << "reading writes nothing";
  // A change while playing is kept, and only that change.
  ASSERT_TRUE(so.settingChanged);
  // Only music is passed, so no effects line may appear, and scale must still read 3 and not the 2
  // used for this run.
  so.settingChanged("sound", {{"music", "30"}});
  EXPECT_EQ(f.Text(), "[window]\nscale=3\nframed=1\nrate=display\n[sound]\nmusic=30\n");
  Options plain;
  so = WindowOptions(plain, path);
  EXPECT_EQ(so.scale, 3) << "without --scale the file's scale";
  Options one;
  one.scale = 1;
  one.scaleGiven = true;
  EXPECT_EQ(WindowOptions(one, path).scale, 1) << "--scale 1 is a choice too";
  EXPECT_FALSE(so.fullscreen);
  // The gamepad mappings are looked for in the folder of the settings file, so they follow it
  // wherever it lies.
  EXPECT_EQ(so.gamepadMappings, (f.dir / "gamecontrollerdb.txt").string());
}

TEST(Settings, DamagedFileStartsTheGameWithOneWarningWhenVerbose) {
  Folder f;
  // Three faults in one file: a scale that is no number, a line of control bytes and a volume
  // without a value. Together they may cause only one warning.
  f.Write("[window]\nscale=eleven\n\x01\x02\n[sound]\nmusic=\n");
  // The window's GL driver unloads before a sanitizer build's leak check, as in the window tests.
  std::string env = "XDG_CONFIG_HOME=" + f.dir.string() +
                    " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ";
  fs::rename(f.dir / "settings.ini", f.dir / "keep.ini");
  // The program looks for quorl/settings.ini below XDG_CONFIG_HOME, one level deeper than Write
  // puts it, so the file is moved there.
  fs::create_directories(f.dir / "quorl");
  fs::rename(f.dir / "keep.ini", f.dir / "quorl" / "settings.ini");
  // The leading assignments hold for this one command only, so the test's own environment stays as
  // it was. Standard error goes to a file in which the warnings can be counted.
  std::string cmd = env + std::string(QUORL_BINARY_DIR) + "/quorlan --frames 3 --mute --uncapped --verbose 2>" +
                    (f.dir / "err").string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(f.dir / "err");
  std::string line, warnings;
  int count = 0;
  while (std::getline(in, line))
    if (line.find("settings.ini") != std::string::npos) ++count, warnings += line + "\n";
  EXPECT_EQ(count, 1) << warnings;
  // The redirection empties the file first, so a size of 0 speaks for this second run alone.
  cmd = env + std::string(QUORL_BINARY_DIR) + "/quorlan --frames 3 --mute --uncapped 2>" + (f.dir / "err").string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(fs::file_size(f.dir / "err"), 0u) << "quiet without --verbose";
}

}  // namespace
}  // namespace quorl
