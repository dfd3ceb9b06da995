#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "targets.hpp"

namespace fs = std::filesystem;

namespace quorl::fuzz {
namespace {

// Each saved input goes through its reader as the fuzzer gave it; a fault
// would abort or show under the sanitizer build.
TEST(FuzzRegressions, EverySavedInputIsReadCleanly) {
  int inputs = 0;
  for (const auto& folder : fs::directory_iterator(QUORL_FUZZ_REGRESSIONS)) {
    if (!folder.is_directory()) continue;
    std::string target = folder.path().filename().string();
    for (const auto& file : fs::directory_iterator(folder.path())) {
      std::ifstream in(file.path(), std::ios::binary);
      std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      SCOPED_TRACE(file.path().string());
      EXPECT_TRUE(fuzz::Run(target, bytes.data(), bytes.size())) << "no fuzz target named " << target;
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace quorl::fuzz
