#pragma once
// What every game procedure gets: the state record, the engine, the edition
// and the explosion pool.
#include <cmath>
#include <string>

#include "editions/edition.hpp"
#include "effects/explosions.hpp"
#include "engine/core/r3d.hpp"
#include "game/game_state.hpp"

namespace quorl {

struct Game {
  Game(engine::R3D& r3d, const Edition& edition, std::string mediaDir)
      : r3d(r3d), edition(edition), mediaDir(std::move(mediaDir)), progressFile(Media("mise.ini")) {}

  GameState s;
  engine::R3D& r3d;
  const Edition& edition;
  std::string mediaDir;  // the game's "media" folder
  std::string progressFile;  // mise.ini: in the media folder, or per user when that is read-only
  ExplosionPool explosions;
  // Loads the level missionId names. The loaders sit above the menu that hands
  // over to them, so the program fills this in at start-up.
  void (*enterLevel)(Game& g) = nullptr;
  // Starts decoding that level's media, so that entering it finds them ready.
  void (*prepareLevel)(Game& g) = nullptr;

  // Full path of a file in the media folder.
  std::string Media(const std::string& file) const { return mediaDir + "/" + file; }
};

// Shorthands used everywhere.
// grey(v): v rounded to a whole number, halves to the even neighbour.
inline engine::Color Grey(double v) {
  int g = int(std::nearbyint(v));
  return engine::Helper::MakeColor(g, g, g, 255);
}
inline engine::Color Rgb(int r, int g, int b) { return engine::Helper::MakeColor(r, g, b, 255); }

}  // namespace quorl
