#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace quorl {

struct Game;

// {"passes": N, "state": {...every field...}, "engine": {...scene summary...}}
nlohmann::ordered_json DumpState(const Game& g);
bool WriteStateDump(const Game& g, const std::string& path, std::string& error);

}  // namespace quorl
