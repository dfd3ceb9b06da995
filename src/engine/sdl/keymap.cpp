/*
 * Translates an SDL key position into a virtual key code and a scan code, through ranges for
 * letters and digits and a switch for the rest.
 */
#include "engine/sdl/keymap.hpp"

namespace quorl::engine {

bool MapKey(SDL_Scancode sc, int& vk, int& scan) {
  // Set-1 scan codes of the letters A to Z.
  static const int letters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                  49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  // SDL numbers A to Z consecutively, so D gives i = 3, vk 68 and scan 32.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
    int i = sc - SDL_SCANCODE_A;
    vk = 'A' + i;
    scan = letters[i];
    return true;
  }
  // SDL puts 0 after 9, so 0 needs its own case below; 5 gives scan 6.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) {
    int i = sc - SDL_SCANCODE_1;
    vk = '1' + i;
    scan = 2 + i;
    return true;
  }
  switch (sc) {
    case SDL_SCANCODE_0: vk = '0'; scan = 11; return true;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: vk = 13; scan = 28; return true;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: vk = 17; scan = 29; return true;
    case SDL_SCANCODE_ESCAPE: vk = 27; scan = 1; return true;
    case SDL_SCANCODE_SPACE: vk = 32; scan = 57; return true;
    case SDL_SCANCODE_LEFT: vk = 37; scan = 75; return true;
    case SDL_SCANCODE_UP: vk = 38; scan = 72; return true;
    case SDL_SCANCODE_RIGHT: vk = 39; scan = 77; return true;
    case SDL_SCANCODE_DOWN: vk = 40; scan = 80; return true;
    // Leaves vk and scan unwritten, so check the result first.
    default: return false;
  }
}

}  // namespace quorl::engine
