/*
 * Holds the settings of both editions as constant objects. Each is built on the first call of its
 * function and lives until the program ends, so callers may keep the reference. The two main
 * functions each hand one of them to RunGame.
 */
#include "editions/edition.hpp"

namespace quorl {

const Edition& Quorlan() {
  // The values are matched by position to the fields of Edition, then of Speech: a field added or
  // moved there must change in both lists here.
  static const Edition e{"quorlan", false, ".atxt", "menua", {"mise2a", "mise3a", "mise4a", "mise5a"},
                          {"Quorl Tivmar engine", "the engine could not start", "Volume: music {music}, effects {effects}",
                           "no display", "set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without a screen",
                           "the game's window could not be opened; updating the graphics driver usually helps",
                           "this computer's graphics driver offers no OpenGL 3.3, which Quorl needs; updating the "
                           "graphics driver usually helps",
                           "this browser offers no WebGL 2, which Quorl needs"}};
  return e;
}

const Edition& Quorlcz() {
  // The braces in {music} and {effects} must survive translation, since they mark where the values
  // go.
  static const Edition e{"quorlcz", true, ".txt", "menu", {"mise2", "mise3", "mise4", "mise5"},
                          {"Quorl Tivmar engine", "hru nelze spustit", "Hlasitost: hudba {music}, efekty {effects}",
                           "chybí obrazovka", "nastavte DISPLAY, nebo SDL_VIDEODRIVER=offscreen pro běh bez obrazovky",
                           "okno hry nelze otevřít; obvykle pomůže aktualizovat ovladač grafické karty",
                           "ovladač grafické karty tohoto počítače nenabízí OpenGL 3.3, které Quorl potřebuje; "
                           "obvykle pomůže ovladač aktualizovat",
                           "tento prohlížeč nenabízí WebGL 2, které Quorl potřebuje"}};
  return e;
}

}  // namespace quorl
