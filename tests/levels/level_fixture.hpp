#pragma once
// Helpers for the level tests: a started game, names in load order, the
// course distance set directly, and the frame step fixed at 1/60 s so that
// Scale(k) is exactly k.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/frontend.hpp"
#include "levels/levels.hpp"
#include "support/test_game.hpp"

namespace quorl::test {

template <class R>
std::vector<std::string> NamesOf(const R& registry, const std::set<std::string>& skip = {}) {
  std::vector<std::string> names;
  for (const auto& e : registry)
    if (!skip.count(e.name)) names.push_back(e.name);
  return names;
}

template <class R>
std::set<std::string> NameSet(const R& registry) {
  std::set<std::string> names;
  for (const auto& e : registry) names.insert(e.name);
  return names;
}

inline void FixFrameStep(TestGame& t) { t.r3d().core.lastFrameSeconds = 1.0 / 60.0; }

// Sets the course so that the mission distance reads d.
inline void SetDistance(GameState& s, double d) {
  double segment = std::floor((d - 10000) / 1200);
  s.terrainSegment = segment;
  s.terrainOffset = 10000 + 1200 * segment - d;
}

// A started game with a level of the given id loaded straight away.
// Without media (needMedia false) only the state is there to test.
inline void LoadLevel(TestGame& t, const std::string& id, double light = 255, bool needMedia = true) {
  ASSERT_TRUE(t.StartUp());
  t.s.missionId = id;
  t.s.lightLevel = light;
  t.s.screenMode = "game";
  if (id[0] == 'd') LoadDepthChargeLevel(*t.game);
  else LoadMissionLevel(*t.game);
  FixFrameStep(t);
  if (needMedia) {
    ASSERT_NE(t.Mesh("ponorka"), nullptr) << "no media in " << t.media;
  }
}

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteFile(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

// The value of "mise" in the progress file of the game's media copy.
inline std::string SavedMise(TestGame& t) {
  std::string text = ReadFile(t.media / "mise.ini");
  auto at = text.find("mise=");
  if (at == std::string::npos) return "";
  auto end = text.find_first_of("\r\n", at);
  return text.substr(at + 5, end == std::string::npos ? std::string::npos : end - at - 5);
}

inline std::string FileOf(const engine::Image* img) {
  if (!img) return "";
  return std::filesystem::path(img->path).stem().string();
}

}  // namespace quorl::test
