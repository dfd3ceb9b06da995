/*
 * Runs the built programs as separate processes and checks their exit status, error text and
 * written files. Tmp gives a test its own copy of the media, where scripts, recordings and dumps
 * go too; Dump makes a headless run with a fixed step and parses the state it wrote. The replay
 * test depends on that fixed step and on both runs starting from the same progress file. Failures
 * are expected as one line and a non-zero status.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>

#include "support/test_game.hpp"

namespace fs = std::filesystem;

namespace quorl {
namespace {

using test::RunExe;

// Owns one media copy: the destructor deletes the folder and all that was written into it. A
// copied Tmp would delete it while the other still needs it, so helpers take it by reference.
struct Tmp {
  Tmp() : media(test::MakeMediaCopy()) {}
  ~Tmp() { fs::remove_all(media); }
  std::string File(const std::string& name) const { return (media / name).string(); }
  fs::path media;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The status check does not stop the test; a missing or broken dump then makes parse throw, which
// fails it as well. The text in extra replaces the default, so it should bring its own --frames,
// or the run lasts until the game itself ends.
nlohmann::json Dump(const std::string& exe, const Tmp& tmp, const std::string& extra = "--frames 3") {
  std::string out = tmp.File("s.json");
  auto r = RunExe(exe, "--headless --dt 16.667 --media " + tmp.media.string() + " --dump-state " + out + " " + extra);
  EXPECT_EQ(r.status, 0) << r.err;
  return nlohmann::json::parse(Slurp(out));
}

TEST(CommandLine, EditionsStartOnTheirOwnScreens) {
  Tmp tmp;
  auto an = Dump("quorlan", tmp);
  EXPECT_EQ(an["state"]["screenMode"], "intro");
  EXPECT_EQ(an["passes"], 3);
  EXPECT_TRUE(an["state"]["score"].is_null()) << "empty numbers dump as null";
  // One entry for each whole degree from -360 to 360: 360 + 1 + 360 = 721.
  EXPECT_EQ(an["state"]["sinTable"].size(), 721u);
  EXPECT_EQ(an["engine"]["timers"]["Timer1"], true);
  auto cz = Dump("quorlcz", tmp);
  EXPECT_EQ(cz["state"]["screenMode"], "menu");
}

// Two processes with the same step and pass count must write the same bytes, so nothing in the
// dump may depend on the clock, the process or the name of the output file.
TEST(CommandLine, TheSameRunGivesTheSameFile) {
  Tmp tmp;
  std::string a = tmp.File("a.json"), b = tmp.File("b.json");
  std::string args = "--headless --dt 16.667 --frames 200 --media " + tmp.media.string() + " --dump-state ";
  ASSERT_EQ(RunExe("quorlan", args + a).status, 0);
  ASSERT_EQ(RunExe("quorlan", args + b).status, 0);
  EXPECT_EQ(Slurp(a), Slurp(b));
  // Two missing files would both read as empty and compare equal, so the content is checked too.
  EXPECT_FALSE(Slurp(a).empty());
}

TEST(CommandLine, ScriptedEnterMovesTheIntroOn) {
  Tmp tmp;
  // The unnamed stream is destroyed at the end of the statement, which writes the file out before
  // the program reads it.
  std::ofstream(tmp.File("in.txt")) << "# Enter on pass 5\n5 press Enter\n";
  auto j = Dump("quorlan", tmp, "--frames 10 --input " + tmp.File("in.txt"));
  EXPECT_EQ(j["state"]["screenMode"], "intro2");
}

TEST(CommandLine, ErrorsAreOneLineAndNonZero) {
  Tmp tmp;
  // The script has a pass number but no event the program knows, so loading it must fail.
  std::ofstream(tmp.File("bad.txt")) << "1 jump\n";
  const std::string cases[] = {"--bogus", "--frames x", "--input /nonexistent/file", "--dt -3",
                               "--headless --input " + tmp.File("bad.txt"), "--headless --screenshot x.png"};
  for (const auto& args : cases) {
    auto r = RunExe("quorlan", args);
    EXPECT_NE(r.status, 0) << args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
  }
  // Asking for help or the version is no error: both must end with 0, unlike the cases above.
  auto help = RunExe("quorlcz", "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--dump-state"), std::string::npos);
  EXPECT_EQ(RunExe("quorlan", "--version").status, 0);
}

TEST(CommandLine, NoDisplayIsOneClearLineAndNonZero) {
  // Each test runs in a process of its own, so the environment is ours to change.
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("SDL_VIDEODRIVER");
  // Each edition says it in its player's language.
  for (auto [edition, said] : {std::pair{"quorlan", "quorlan: the engine could not start: no display"},
                               std::pair{"quorlcz", "quorlcz: hru nelze spustit: chybí obrazovka"}}) {
    // No --headless here, so the window backend is chosen and has to fail for want of a display.
    auto r = RunExe(edition, "--frames 5");
    EXPECT_NE(r.status, 0);
    // Other libraries may add noise of their own; the game says it in one line.
    std::size_t ours = 0, at = 0;
    while ((at = r.err.find(std::string(edition) + ":", at)) != std::string::npos) ++ours, ++at;
    // Counts the program's own prefix in the output. Moving the position past each hit keeps find
    // from returning the same one for ever.
    EXPECT_EQ(ours, 1u) << r.err;
    EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
  }
}

// A driver without OpenGL 3.3 (Mesa told to offer 3.0) is said in a player's words, the detail after.
TEST(CommandLine, NoOpenGL33IsSaidInAPlayersWords) {
  ::setenv("MESA_GL_VERSION_OVERRIDE", "3.0", 1);
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Mesa's own allocations show up as leaks of an unloaded module, as in the renderer's tests.
  ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The program inherits the variables set above; status 1 is what RunGame returns when StartUp
  // fails.
  auto r = RunExe("quorlan", "--frames 3 --mute");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  // The expected text stops at the opening bracket, because the detail after it comes from the
  // driver and may differ between machines.
  EXPECT_NE(r.err.find("quorlan: the engine could not start: this computer's graphics driver offers no OpenGL 3.3, "
                       "which Quorl needs; updating the graphics driver usually helps ("),
            std::string::npos)
      << r.err;
}

// The program copied alone somewhere: one line naming the media folder, a non-zero exit, and no
// window (the window would run its 600 passes before the exit).
TEST(CommandLine, NoMediaFolderIsOneClearLineAndNoWindow) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  fs::path dir = fs::temp_directory_path() / ("quorl-alone-" + std::to_string(::getpid()));
  fs::create_directories(dir / "games");
  fs::copy_file(fs::path(QUORL_BINARY_DIR) / "quorlan", dir / "games" / "quorlan");
  std::string err = (dir / "err").string();
  std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + (dir / "games" / "quorlan").string() +
                    " --frames 600 --mute 2>" + err;
  // The shell sends the error output to a file. What system returns is a wait status, not the exit
  // code, so it has to be unpacked before it is compared with 1.
  int raw = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << raw;
  std::string said = Slurp(err);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix.
  EXPECT_EQ(said.rfind("quorlan: no media folder: neither ", 0), 0u) << said;
  EXPECT_NE(said.find("games/media"), std::string::npos) << said;
  // A folder named on the command line gets a message of its own, not the one about the places
  // searched.
  auto named = RunExe("quorlan", "--headless --frames 3 --media " + (dir / "nowhere").string());
  EXPECT_EQ(named.status, 1);
  EXPECT_NE(named.err.find("does not exist"), std::string::npos) << named.err;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quorl

namespace quorl {
namespace {

// Plays from the intro into a mission while recording, then feeds the recording back as input.
// Both runs must end in the same dump. The close on pass 830 comes before the limit of 900, so the
// end of the run is replayed as well.
TEST(CommandLine, ARecordedRunReplaysToTheSameState) {
  Tmp tmp;
  std::ofstream(tmp.File("play.txt")) << "2 press Enter\n4 press Enter\n10 move 100 187\n12 click\n"
                                         "400 click\n600 move 500 200\n602 click\n700 down Up\n760 up Up\n"
                                         "800 press Ctrl\n830 close\n";
  std::string base = "--headless --dt 16.667 --frames 900 --media " + tmp.media.string();
  auto first = RunExe("quorlan", base + " --input " + tmp.File("play.txt") + " --record " + tmp.File("rec.txt") +
                                     " --dump-state " + tmp.File("a.json"));
  ASSERT_EQ(first.status, 0) << first.err;
  std::string recorded = Slurp(tmp.File("rec.txt"));
  EXPECT_NE(recorded.find("# recorded by quorlan with --dt 16.667"), std::string::npos) << recorded;
  // Events are recorded under the pass on which they came and in the script's own format, which is
  // why the file can be used as input unchanged.
  EXPECT_NE(recorded.find("10 move 100 187\n12 click\n"), std::string::npos) << recorded;
  // The second run starts from the same progress file as the first.
  std::ofstream(tmp.File("mise.ini"), std::ios::trunc) << "[menu]\r\nmise=1\r\nscore=0\r\n";
  auto replay = RunExe("quorlan", base + " --input " + tmp.File("rec.txt") + " --dump-state " + tmp.File("b.json"));
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(Slurp(tmp.File("a.json")), Slurp(tmp.File("b.json")));
  // Two runs that never left the menu would be equal too; this shows that the mission was reached.
  EXPECT_EQ(nlohmann::json::parse(Slurp(tmp.File("b.json")))["state"]["missionId"], "m1");

  // The folder does not exist, so opening the recording fails before the game is built.
  auto bad = RunExe("quorlan", "--headless --frames 1 --record /nonexistent/dir/rec.txt");
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.err.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace quorl

namespace quorl {
namespace {

// The one line a bad command line gives: "quorlan: ...", short, plain.
void ExpectOneShortLine(const test::RunResult& r, const std::string& args) {
  EXPECT_NE(r.status, 0) << args;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err.substr(0, 300);
  EXPECT_EQ(r.err.rfind("quorlan: ", 0), 0u) << args << ": " << r.err.substr(0, 300);
  // The limit also holds for an argument of 5000 characters, so a message may quote only a part of
  // what was typed. The cut to 300 keeps a failed test readable.
  EXPECT_LT(r.err.size(), 130u) << args << ": " << r.err.substr(0, 300);
}

TEST(CommandLine, BadNumbersAreRefusedInOneShortLine) {
  struct Case {
    std::string args, says;
  };
  // The values lie at the edges of what a number parser accepts: 1e308 is still a finite double,
  // 3600000.5 is half a millisecond over the limit, 16.667x has a good number in front, and 400
  // nines fit no integer type.
  const Case cases[] = {
      {"--dt nan", "--dt must be a number of milliseconds"},
      {"--dt 1e308", "not '1e308'"},
      {"--dt inf", "--dt must be"},
      {"--dt 0", "--dt must be"},
      {"--dt 3600000.5", "at most 3600000"},
      {"--dt abc", "not 'abc'"},
      {"--dt 16.667x", "--dt must be"},
      {"--frames=-1", "--frames must be a whole number"},
      {"--frames 2.5", "--frames must be"},
      {"--frames " + std::string(400, '9'), "99..."},
      {"--scale 0", "--scale must be"},
      {"--" + std::string(5000, 'q'), "(see --help)"},
  };
  for (const auto& c : cases) {
    std::string args = "--headless --frames 2 " + c.args;
    // These cases bring their own --frames, so the usual --frames 2 is left out and the bad value
    // is the only one given.
    if (c.args.rfind("--frames", 0) == 0) args = "--headless " + c.args;
    auto r = RunExe("quorlan", args);
    ExpectOneShortLine(r, c.args.substr(0, 40));
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args.substr(0, 40) << ": " << r.err.substr(0, 300);
  }
  Tmp tmp;
  // The limit itself is still accepted: 60 * 60 * 1000 = 3600000 milliseconds.
  auto hour = RunExe("quorlan", "--headless --frames 3 --dt 3600000 --media " + tmp.media.string() +
                                    " --dump-state " + tmp.File("s.json"));
  ASSERT_EQ(hour.status, 0) << hour.err;
  EXPECT_EQ(nlohmann::json::parse(Slurp(tmp.File("s.json")))["passes"], 3) << "an hour a pass is the limit";
}

TEST(CommandLine, InputMustBeAPlainFile) {
  // One device is empty at once, one never ends and the last path is a folder. Reading /dev/zero
  // to its end would hang the program, so the kind of file has to be checked before its content.
  for (const char* path : {"/dev/null", "/dev/zero", "/"}) {
    auto r = RunExe("quorlan", std::string("--headless --frames 2 --input ") + path);
    ExpectOneShortLine(r, path);
    EXPECT_NE(r.err.find("not a plain file"), std::string::npos) << r.err;
  }
}

TEST(CommandLine, ARecordingThatCannotBeWrittenIsAnError) {
  Tmp tmp;
  std::ofstream(tmp.File("in.txt")) << "1 press Enter\n3 press Enter\n";
  // On Linux /dev/full opens normally but refuses each write for lack of space. The run therefore
  // starts and plays its five passes, and the error comes out when the recording is flushed and
  // closed.
  auto r = RunExe("quorlan", "--headless --dt 16.667 --frames 5 --media " + tmp.media.string() + " --input " +
                                 tmp.File("in.txt") + " --record /dev/full");
  ExpectOneShortLine(r, "--record /dev/full");
  EXPECT_NE(r.err.find("could not be written"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace quorl
