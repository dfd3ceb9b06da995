/*
 * Reads the steady clock, so changes to the system's time never turn it back.
 */
#include "engine/headless/headless_backend.hpp"

#include <chrono>

namespace quorl::engine {

double HeadlessBackend::NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace quorl::engine
