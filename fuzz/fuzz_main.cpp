// One libFuzzer program per reader; the build names the reader.
#include <cstddef>
#include <cstdint>

#include "targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorl::fuzz::Run(QUORL_FUZZ_TARGET, data, size);
  return 0;
}
