#include "app/window_options.hpp"

#include <iostream>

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
  so.frames = s.frames == "pass"       ? engine::FrameRate::Pass
              : s.frames == "uncapped" ? engine::FrameRate::Uncapped
                                       : engine::FrameRate::Display;
  so.musicVolume = s.music;
  so.effectsVolume = s.effects;
  so.bindings = s.keys;
  std::string folder = settingsPath.empty() ? "" : settingsPath.substr(0, settingsPath.find_last_of('/'));
  if (!folder.empty()) so.gamepadMappings = folder + "/gamecontrollerdb.txt";
  // Only what the player changes while playing is written, so options given
  // on the command line for this run never end up in the file.
  bool verbose = o.verbose;
  so.settingChanged = [settingsPath, verbose](const std::string& section, const std::string& key,
                                              const std::string& value) {
    if (!WriteSetting(settingsPath, section, key, value) && verbose)
      std::cerr << "quorl: cannot keep the setting in " << settingsPath << "\n";
  };
  return so;
}

}  // namespace quorl
