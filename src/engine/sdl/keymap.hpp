#pragma once
#include <SDL.h>

namespace quorl::engine {

// Windows virtual-key code and PC set-1 scan code of an SDL key; false for
// keys the game never hears about.
bool MapKey(SDL_Scancode sc, int& vk, int& scan);

}  // namespace quorl::engine
