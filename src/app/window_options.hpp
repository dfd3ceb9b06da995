#pragma once
#include <string>

#include "app/options.hpp"
#include "engine/sdl/sdl_backend.hpp"

namespace quorl {

// The window backend's options: the settings file, then the command line over it.
engine::SdlOptions WindowOptions(const Options& o, const std::string& settingsPath);

// What the window writes for the player, in the edition's words.
engine::WindowWords WindowWords(const Edition& edition);

}  // namespace quorl
