#pragma once
#include <memory>
#include <string>

#include "engine/core/backend.hpp"

namespace quorl::engine {

struct SdlOptions {
  std::string mediaDir;  // icon, pointer and font live here
  int scale = 1;
  bool fullscreen = false;
  bool uncapped = false;
  bool mute = false;
  bool verbose = false;
};

std::unique_ptr<Backend> MakeSdlBackend(const SdlOptions& options);

}  // namespace quorl::engine
