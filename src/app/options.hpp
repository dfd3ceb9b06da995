#pragma once
#include <string>

#include "editions/edition.hpp"

namespace quorl {

struct Options {
  std::string media;
  bool headless = false;
  long frames = -1;
  double dtMs = 0;
  std::string input;
  std::string record;
  std::string dumpState;
  std::string screenshot;
  std::string timedemo;  // a demo to play as fast as it can be drawn, timed
  int scale = 1;
  bool scaleGiven = false;  // --scale was on the command line
  bool fullscreen = false;
  bool uncapped = false;
  bool mute = false;
  bool verbose = false;
};

// The longest pass --dt takes: an hour.
inline constexpr double kMaxDtMs = 3'600'000;

// Parses the command line. Returns -1 to go on, else the exit status
// (0 after --help or --version, non-zero after one line on stderr).
int ParseOptions(int argc, char** argv, const Edition& edition, Options& out);

// The folder of the running executable.
std::string ExecutableDir();

}  // namespace quorl
