#pragma once
// Helpers for the front-end tests: stand-in media for what the media generator
// has not made yet, files written in place of links, and menu driving.
#include <filesystem>
#include <string>

#include "support/media_files.hpp"
#include "support/test_game.hpp"

namespace quorl::test {

// Writes small pictures and sounds for every menu and end-of-play name that
// the folder lacks; generated media stays as it is.
void FillFrontEndMedia(const std::filesystem::path& media);

// A game with stand-in media and, when given, this progress file.
struct FrontEndGame : TestGame {
  explicit FrontEndGame(const Edition& edition = Quorlan(), const std::string& progress = "[menu]\nmise=1\nscore=0\n",
                        double dtMs = 16.667);
};

// Through the intro of either edition, to the first menu pass.
void ToMenu(TestGame& t);
// The pointer moves there in one pass (the menu polls it), then a click in
// the next pass and `after` passes more.
void PointAt(TestGame& t, int x, int y, int passes = 1);
void ClickAt(TestGame& t, int x, int y, int after = 0);
// Runs passes until the condition holds or the limit is reached.
template <class F>
bool PassUntil(TestGame& t, F done, int limit = 2000) {
  for (int i = 0; i < limit && !done(); ++i) t.Pass();
  return done();
}
// Main menu, new game, through the whole chain to the second menu.
void ToSecondMenu(TestGame& t);

}  // namespace quorl::test
