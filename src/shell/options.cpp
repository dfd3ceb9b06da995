/*
 * Turns the command line into an Options value and tells the caller whether to go on. ParseOptions
 * returns -1 to continue; other results are exit codes, 0 after help or version and 2 after a bad
 * command line. The parser fills the fields of o as it runs, so the check across two options and
 * the media default built from ExecutableDir come after it.
 */
#include "shell/options.hpp"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "shell/windows_console.hpp"

#ifndef QUORL_VERSION
// Must be a string literal, because ParseOptions joins it to the text before it at compile time.
#define QUORL_VERSION "dev"
#endif

namespace quorl {

std::string ExecutableDir() {
#ifdef _WIN32
  return WindowsExecutableDir();
#endif
  std::error_code ec;
  // With an error_code a failed lookup does not throw; the "." returned then makes the media
  // default relative to the working directory.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

int ParseOptions(int argc, char** argv, const Edition& edition, Options& o) {
  CLI::App app{"Quorl: a side-view submarine action game (" + edition.name + " edition)", edition.name};
  app.set_version_flag("--version", edition.name + " " QUORL_VERSION);
  app.add_option("--media", o.media, "media folder (default: media beside the executable)");
  app.add_flag("--headless", o.headless, "no window, no GPU, no sound device");
  app.add_option("--frames", o.frames, "end after N passes of the main loop")->check(CLI::NonNegativeNumber);
  app.add_option("--dt", o.dtMs, "simulated clock: every pass lasts MS milliseconds")->check(CLI::PositiveNumber);
  app.add_option("--input", o.input, "scripted input file")->check(CLI::ExistingFile);
  app.add_option("--record", o.record, "write every key, pointer and close event as an input script");
  app.add_option("--dump-state", o.dumpState, "write the game state and scene as JSON at exit");
  app.add_option("--screenshot", o.screenshot, "save the last frame as PNG at exit");
  app.add_option("--scale", o.scale, "integer window scale")->check(CLI::Range(1, 8));
  app.add_flag("--fullscreen", o.fullscreen, "desktop fullscreen, 4:3 with black bars");
  app.add_flag("--uncapped", o.uncapped, "no vsync and no frame cap");
  app.add_flag("--mute", o.mute, "no sound output");
  app.add_flag("--verbose", o.verbose, "print warnings about media and the engine");
  try {
    // Help and version also arrive as exceptions derived from ParseError, so their handlers must
    // stand before the general one.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << edition.name << ": " << e.what() << " (see --help)\n";
    return 2;
  }
  if (o.headless && !o.screenshot.empty()) {
    std::cerr << edition.name << ": --screenshot needs the window, not --headless\n";
    return 2;
  }
  if (o.media.empty()) o.media = ExecutableDir() + "/media";
  return -1;
}

}  // namespace quorl
