#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/backend.hpp"
#include "engine/sdl/frame_pacer.hpp"

namespace quorl::engine {

struct SdlOptions {
  std::string mediaDir;  // icon, pointer and font live here
  int scale = 1;
  bool fullscreen = false;
  bool framed = false;  // a normal window that can be moved and resized
  bool uncapped = false;
  bool mute = false;
  bool verbose = false;
  PassRate passRate = PassRate::Sixty;
  int musicVolume = 100, effectsVolume = 100;  // 0 to 100
  // Extra keys: a physical key's SDL name -> the input script's name of a game key.
  std::vector<std::pair<std::string, std::string>> bindings;
  std::string gamepadMappings;  // a gamecontrollerdb file, used when it exists
  // Told when the player changes a setting with a key while playing
  // (section, key, new value), so it can be kept.
  std::function<void(const std::string&, const std::string&, const std::string&)> settingChanged;
};

std::unique_ptr<Backend> MakeSdlBackend(const SdlOptions& options);

// What the window backend is doing now, for tests; false for other backends.
struct WindowState {
  bool fullscreen = false;
  bool vsync = false;
  double periodMs = 0;  // own pacing, 0 for none
  int musicVolume = 0, effectsVolume = 0;
  std::string note;     // the settings note over the picture, "" when none
  int gamepads = 0;
  bool soundOpen = false;  // the audio device is open (it opens after the start)
};
bool GetWindowState(Backend& backend, WindowState& state);

}  // namespace quorl::engine
