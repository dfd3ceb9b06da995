// The frames setting: how frames are drawn at sixty passes a second, and the
// one line --verbose gives about it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/settings.hpp"
#include "app/window_options.hpp"

namespace quorl {
namespace {

namespace fs = std::filesystem;

// A folder laid out as a configuration home, with quorl/settings.ini inside. The process id and
// the counter keep it apart from other processes and from earlier cases; leftovers under the same
// name are deleted first.
struct Scratch {
  Scratch() {
    dir = fs::temp_directory_path() / ("quorl-frames-" + std::to_string(getpid()) + "-" + std::to_string(n++));
    fs::remove_all(dir);
    fs::create_directories(dir / "quorl");
  }
  ~Scratch() { fs::remove_all(dir); }
  std::string Write(const std::string& text) {
    std::ofstream(dir / "quorl" / "settings.ini", std::ios::binary) << text;
    return (dir / "quorl" / "settings.ini").string();
  }
  fs::path dir;
  static inline int n = 0;
};

TEST(FramesSetting, ReadFromTheWindowSection) {
  // The value may be in any case, have spaces round it and a comment after it. A value that is not
  // known, such as 120, is reported and leaves the default, Display; the same key in another
  // section is neither used nor reported.
  const struct {
    const char* text;
    engine::FrameRate frames;
    bool fault;
  } cases[] = {
      {"", engine::FrameRate::Display, false},
      {"[window]\nframes=display\n", engine::FrameRate::Display, false},
      {"[window]\nframes = Uncapped   # as fast as it draws\n", engine::FrameRate::Uncapped, false},
      {"[window]\nframes=pass\n", engine::FrameRate::Pass, false},
      {"[window]\nframes=120\n", engine::FrameRate::Display, true},
      {"[sound]\nframes=pass\n", engine::FrameRate::Display, false},  // another section's unknown key
  };
  for (const auto& c : cases) {
    Scratch s;
    std::string path = s.Write(c.text), problem;
    // Only the problem text matters here; WindowOptions is given the path and its result is
    // checked separately.
    ReadSettings(path, problem);
    EXPECT_EQ(!problem.empty(), c.fault) << c.text << problem;
    EXPECT_EQ(WindowOptions(Options{}, path).frames, c.frames) << c.text;
  }
}

TEST(FramesSetting, VerboseSaysOnceHowFramesArePaced) {
  const struct {
    const char* settings;
    const char* says;
  } cases[] = {
      // The offscreen driver has no vsync and names no rate.
      {"", "quorl: one frame per pass, 60 passes a second (own timing)"},
      {"[window]\nframes=uncapped\n",
       "quorl: frames as fast as they draw (uncapped), each drawn between the last two of 60 passes a second"},
  };
  for (const auto& c : cases) {
    Scratch s;
    // The returned path is not needed: the program finds the file itself through XDG_CONFIG_HOME.
    s.Write(c.settings);
    std::string cmd = "XDG_CONFIG_HOME=" + s.dir.string() +
                      " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                      std::string(QUORL_BINARY_DIR) + "/quorlan --frames 5 --mute --verbose 2>" + (s.dir / "err").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(s.dir / "err");
    // The first counter takes only the exact line, the second any line about pacing. Both must be
    // 1, so a repeated line fails, and so does a second one in other words.
    int said = 0, pacing = 0;
    for (std::string line; std::getline(in, line);) {
      said += line == c.says;
      pacing += line.find("passes a second") != std::string::npos;
    }
    EXPECT_EQ(said, 1) << c.settings;
    EXPECT_EQ(pacing, 1) << c.settings;
  }
}

}  // namespace
}  // namespace quorl
