/*
 * Turns the command line into Options and decides whether the program goes on. CLI11 fills the
 * texts and flags directly, but the three numbers arrive as text in RawOptions, and CheckValues
 * converts them so that the program words those errors itself. ParseOptions then checks options
 * against each other and settles the media folder last. Bad values end with status 2, a media
 * folder without pictures with 1.
 */
#include "app/options.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/platform/media_location.hpp"
#include "app/platform/windows_console.hpp"
#include "app/timedemo.hpp"
#include "engine/core/input_script.hpp"
#include "engine/core/quote.hpp"

#ifndef QUORL_VERSION
#define QUORL_VERSION "dev"
#endif

namespace quorl {

namespace {

using engine::ShortQuote;

// Numbers as typed, checked after parsing so that errors can quote them short.
struct RawOptions {
  std::string frames, dt, scale;
};

// The whole text as a number of type T, else nothing.
template <typename T>
bool WholeNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character it can't use, so "12x" yields 12 with at on the x and
  // is refused. A number too big for T sets ec.
  return ec == std::errc() && at == end && !text.empty();
}

// The browser's C++ library has no from_chars for floating point: strtod in the
// C locale takes the same decimal texts. Hex and blanks are not numbers here.
template <>
bool WholeNumber<double>(const std::string& text, double& out) {
  // The allowed characters shut out "0x10", "inf", "nan" and " 5", which strtod would accept. A
  // leading plus is refused because from_chars refuses it too.
  if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos || text[0] == '+') return false;
  char* at = nullptr;
  out = std::strtod(text.c_str(), &at);
  // Allowed characters alone don't make a number: in "1-2" strtod stops after the 1, short of the
  // end.
  return at == text.c_str() + text.size();
}

// Checks the values CLI11 took as text; "" when all is well, else the error line.
std::string CheckValues(const RawOptions& raw, Options& o) {
  // An empty text means the option was not given and leaves the default in Options alone. For
  // frames that is -1, no limit, so a typed negative number is refused. Only the first problem
  // found is reported.
  if (!raw.frames.empty() && (!WholeNumber(raw.frames, o.frames) || o.frames < 0))
    return "--frames must be a whole number of passes, 0 or more, not " + ShortQuote(raw.frames);
  // "1e999" comes out of strtod as infinity with the whole text used up, so WholeNumber accepts it
  // and it has to be refused here.
  if (!raw.dt.empty() && (!WholeNumber(raw.dt, o.dtMs) || !std::isfinite(o.dtMs) || o.dtMs <= 0 || o.dtMs > kMaxDtMs))
    return "--dt must be a number of milliseconds above 0 and at most 3600000 (an hour), not " + ShortQuote(raw.dt);
  if (!raw.scale.empty() && (!WholeNumber(raw.scale, o.scale) || o.scale < 1 || o.scale > 8))
    return "--scale must be a whole number from 1 to 8, not " + ShortQuote(raw.scale);
  std::uintmax_t size = 0;
  return o.input.empty() ? "" : engine::InputScript::CheckFile(o.input, size);
}

// CLI11's own message, kept to one short line.
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) line += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
  // 97 characters and three dots make 100, so a text of 140 is cut to 100 and one of exactly 100
  // stays whole.
  if (line.size() > 100) line = line.substr(0, 97) + "...";
  return line;
}

}  // namespace

std::string ExecutableDir() {
#ifdef _WIN32
  return WindowsExecutableDir();
#else
  std::error_code ec;
  // On Linux this link names the running binary itself, whatever the working folder or argv[0].
  // Where it can't be read, the working folder stands in.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
#endif
}

int ParseOptions(int argc, char** argv, const Edition& edition, Options& o) {
  RawOptions raw;
  CLI::App app{"Quorl: a side-view submarine action game (" + edition.name + " edition)", edition.name};
  app.set_version_flag("--version", edition.name + " " QUORL_VERSION);
  app.add_option("--media", o.media, "media folder (default: media beside the executable, else the installed media folder)")->type_name("DIR");
  app.add_flag("--headless", o.headless, "no window, no GPU, no sound device");
  app.add_option("--frames", raw.frames, "end after N passes of the main loop")->type_name("N");
  app.add_option("--dt", raw.dt, "simulated clock: every pass lasts MS milliseconds (above 0, at most 3600000)")->type_name("MS");
  app.add_option("--input", o.input, "scripted input file")->type_name("FILE");
  app.add_option("--record", o.record, "write every key, pointer and close event as an input script")->type_name("FILE");
  app.add_option("--dump-state", o.dumpState, "write the game state and scene as JSON at exit")->type_name("FILE");
  app.add_option("--screenshot", o.screenshot, "save the last frame as PNG at exit")->type_name("FILE");
  app.add_option("--scale", raw.scale, "integer window scale, 1 to 8")->type_name("N");
  app.add_flag("--fullscreen", o.fullscreen, "desktop fullscreen, 4:3 with black bars");
  app.add_flag("--uncapped", o.uncapped, "no vsync and no pacing: as fast as it can");
  app.add_flag("--mute", o.mute, "no sound output");
  app.add_option("--timedemo", o.timedemo, "play a recorded demo as fast as it can be drawn and time it")
      ->check(CLI::Validator(CLI::ExistingFile).description(""))
      ->type_name("FILE");
  app.add_flag("--verbose", o.verbose, "print warnings about media and the engine");
  // CLI11 reports --help and --version as exceptions derived from ParseError, so their handlers
  // must come before the general one, or asking for help would end as an error with status 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << edition.name << ": " << OneLine(e.what()) << " (see --help)\n";
    return 2;
  }
  if (std::string bad = CheckValues(raw, o); !bad.empty()) {
    std::cerr << edition.name << ": " << bad << "\n";
    return 2;
  }
  // raw is gone after this function, and o.scale alone can't tell a typed 1 from the default 1.
  o.scaleGiven = !raw.scale.empty();
  if (o.headless && !o.screenshot.empty()) {
    std::cerr << edition.name << ": --screenshot needs the window, not --headless\n";
    return 2;
  }
  if (!o.timedemo.empty())
    if (int status = TakeTimedemoOptions(edition, o); status >= 0) return status;
  // Must be read before the default fills o.media: the error text differs for a folder the player
  // chose.
  bool named = !o.media.empty();
  if (!named) o.media = DefaultMediaDir(ExecutableDir());
  if (std::string missing = MediaFolderProblem(o.media, named, ExecutableDir(), edition.name); !missing.empty()) {
    std::cerr << edition.name << ": " << missing << "\n";
    return 1;
  }
  return -1;
}

}  // namespace quorl
