#include "editions/edition.hpp"

namespace quorl {

const Edition& Quorlan() {
  static const Edition e{"quorlan", false, ".atxt", "menua", {"mise2a", "mise3a", "mise4a", "mise5a"},
                          {"Quorl Tivmar engine", "the engine could not start", "Volume: music {music}, effects {effects}",
                           "no display", "set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without a screen",
                           "cannot open the window", "no OpenGL 3.3 context"}};
  return e;
}

const Edition& Quorlcz() {
  static const Edition e{"quorlcz", true, ".txt", "menu", {"mise2", "mise3", "mise4", "mise5"},
                          {"Quorl Tivmar engine", "hru nelze spustit", "Hlasitost: hudba {music}, efekty {effects}",
                           "chybí obrazovka", "nastavte DISPLAY, nebo SDL_VIDEODRIVER=offscreen pro běh bez obrazovky",
                           "nelze otevřít okno", "chybí OpenGL 3.3"}};
  return e;
}

}  // namespace quorl
