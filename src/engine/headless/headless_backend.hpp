#pragma once
#include "engine/core/backend.hpp"

namespace quorl::engine {

// No window, no GPU, no audio device: the scene lives only in the engine.
class HeadlessBackend : public Backend {
 public:
  bool Start(std::string&) override { return true; }
  void Shutdown() override {}
  double NowMs() override;
  void PollEvents(std::vector<InputEvent>&) override {}
  void Present(const World&) override {}
};

}  // namespace quorl::engine
