#pragma once
#include <string>

#include "engine/sdl/sdl_backend.hpp"
#include "shell/options.hpp"

namespace quorl {

// The window backend's options: the settings file, then the command line over it.
engine::SdlOptions WindowOptions(const Options& o, const std::string& settingsPath);

}  // namespace quorl
