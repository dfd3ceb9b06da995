#pragma once
// What tells the two editions apart, all in one place.
#include <array>
#include <string>

namespace quorl {

struct Edition {
  std::string name;                 // "quorlan" or "quorlcz"
  bool introInMenu;                 // quorlcz: starts in the menu with two intro pictures over it
  std::string missionMessageExt;    // extension of the story missions' message files
  std::string menuPicture;          // file of the main-menu picture
  std::array<std::string, 4> winPictures;  // pictures shown on winning missions 1 to 4
};

const Edition& Quorlan();
const Edition& Quorlcz();

}  // namespace quorl
