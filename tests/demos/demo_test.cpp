// Recorded demos: each .demo file is an input script whose header says how
// to run it and what the state dump must hold at the end:
//   # edition quorlan|quorlcz      # dt 16.667      # frames 3000
//   # expect /state/missionId "m2"     (a JSON pointer and a JSON value)
//   # expect-file mise.ini "[menu]\r\nmise=2\r\nscore=0\r\n"
// A run is deterministic, so any change of behaviour shows here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/test_game.hpp"

namespace fs = std::filesystem;

namespace quorl {
namespace {

// Binary mode keeps the \r\n pairs that expect-file compares. A file that cannot be opened reads
// as an empty string.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The step and frame count stay text because they go onto the command line unchanged. The defaults
// apply when the header leaves a key out.
struct Demo {
  std::string edition = "quorlan";
  std::string dt = "16.667";
  std::string frames = "1000";
  std::vector<std::pair<std::string, nlohmann::json>> expects;
  std::vector<std::pair<std::string, std::string>> files;
};

// Every line of the file that begins with "# " is examined, wherever it stands, and unknown keys
// are ignored. Malformed JSON after a key throws and fails the test.
Demo ReadHeader(const fs::path& file) {
  Demo d;
  std::istringstream lines(Slurp(file));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("# ", 0) != 0) continue;
    std::istringstream words(line.substr(2));
    // For "# expect /state/missionId "m2"" the key is expect, arg is the pointer, and rest is the
    // JSON value with its leading space, which the parser skips. The value may therefore contain
    // spaces itself.
    std::string key, arg;
    words >> key >> arg;
    std::string rest;
    std::getline(words, rest);
    if (key == "edition") d.edition = arg;
    else if (key == "dt") d.dt = arg;
    else if (key == "frames") d.frames = arg;
    else if (key == "expect") d.expects.emplace_back(arg, nlohmann::json::parse(rest));
    else if (key == "expect-file") d.files.emplace_back(arg, nlohmann::json::parse(rest).get<std::string>());
  }
  return d;
}

class Demos : public ::testing::TestWithParam<std::string> {};

TEST_P(Demos, EndsAsRecorded) {
  fs::path file = fs::path(QUORL_DEMO_DIR) / GetParam();
  Demo d = ReadHeader(file);
  ASSERT_FALSE(d.expects.empty()) << "a demo without expectations checks nothing";
  // The game runs in a copy of the media, so files it writes there, such as mise.ini, do not carry
  // over into another demo's run.
  fs::path media = test::MakeMediaCopy();
  fs::path dump = media / "dump.json";
  auto r = test::RunExe(d.edition, "--headless --dt " + d.dt + " --frames " + d.frames + " --media " +
                                         media.string() + " --input " + file.string() + " --dump-state " +
                                         dump.string());
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = nlohmann::json::parse(Slurp(dump));
  for (const auto& [pointer, want] : d.expects) {
    // A pointer that is not in the dump yields null instead of throwing, so it shows up as an
    // ordinary mismatch.
    auto got = j.value(nlohmann::json::json_pointer(pointer), nlohmann::json());
    if (want.is_number() && got.is_number())
      EXPECT_NEAR(got.get<double>(), want.get<double>(), 1e-3) << pointer;
    else
      EXPECT_EQ(got, want) << pointer;
  }
  for (const auto& [name, want] : d.files) EXPECT_EQ(Slurp(media / name), want) << name;
  fs::remove_all(media);
}

std::vector<std::string> DemoFiles() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(QUORL_DEMO_DIR))
    if (e.path().extension() == ".demo") out.push_back(e.path().filename().string());
  // Directory order is unspecified, and sorting keeps the order of the tests stable.
  std::sort(out.begin(), out.end());
  return out;
}

INSTANTIATE_TEST_SUITE_P(Recorded, Demos, ::testing::ValuesIn(DemoFiles()), [](const auto& info) {
  // This drops the five characters of ".demo". GoogleTest accepts only letters, digits and
  // underscores and rejects duplicates, so two files must not differ only in punctuation.
  std::string name = info.param.substr(0, info.param.size() - 5);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
}  // namespace quorl
