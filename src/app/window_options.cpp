/*
 * Translates the program's options and settings file into what the window backend takes, and
 * supplies the edition's texts. WindowOptions also hands over two callbacks, one that saves a
 * changed setting and one that names the screenshot folder; both keep copies of what they need and
 * so outlive the call.
 */
#include "app/window_options.hpp"

#include <iostream>
#include <memory>

#include "app/platform/screenshot_location.hpp"
#include "app/settings.hpp"

namespace quorl {

engine::SdlOptions WindowOptions(const Options& o, const std::string& settingsPath) {
  std::string problem;
  Settings s = ReadSettings(settingsPath, problem);
  if (!problem.empty() && o.verbose) std::cerr << "quorl: " << problem << "\n";
  OverrideSettings(s, o);
  engine::SdlOptions so;
  so.mediaDir = o.media;
  so.scale = s.scale;
  so.fullscreen = s.fullscreen;
  so.framed = s.framed;
  so.uncapped = o.uncapped;
  so.mute = o.mute;
  so.verbose = o.verbose;
  so.passRate = s.displayRate ? engine::PassRate::Display : engine::PassRate::Sixty;
  // Any other word means Display, which is also the default.
  so.frames = s.frames == "pass"       ? engine::FrameRate::Pass
              : s.frames == "uncapped" ? engine::FrameRate::Uncapped
                                       : engine::FrameRate::Display;
  so.musicVolume = s.music;
  so.effectsVolume = s.effects;
  so.bindings = s.keys;
  // Cuts off the file name: "/a/quorl/settings.ini" gives "/a/quorl". The path needs a '/', since
  // without one the whole path would be taken as the folder.
  std::string folder = settingsPath.empty() ? "" : settingsPath.substr(0, settingsPath.find_last_of('/'));
  if (!folder.empty()) so.gamepadMappings = folder + "/gamecontrollerdb.txt";
  // Only what the player changes while playing is written, so options given
  // on the command line for this run never end up in the file.
  // A problem is said once, however many changes meet it.
  bool verbose = o.verbose;
  // Shared, because a lambda's own captures are const when it is called and each copy of the
  // callback would otherwise remember its own last message.
  auto said = std::make_shared<std::string>();
  so.settingChanged = [settingsPath, verbose, said](const std::string& section,
                                                    const std::vector<std::pair<std::string, std::string>>& values) {
    std::string problem;
    if (WriteSettings(settingsPath, section, values, problem) || !verbose || problem == *said) return;
    std::cerr << "quorl: " << problem << "\n";
    *said = problem;
  };
  so.screenshotFolder = [folder] { return ScreenshotFolder(folder); };
  return so;
}

engine::WindowWords WindowWords(const Edition& edition) {
  const Speech& say = edition.speech;
  // Matched by position, so the order here must follow that of WindowWords.
  return {say.windowTitle, say.volumeNote, say.noDisplay, say.noDisplayHint, say.noWindow, say.noOpenGl, say.noWebGl};
}

}  // namespace quorl
