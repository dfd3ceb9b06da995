#pragma once
// What tells the two editions apart, all in one place.
#include <array>
#include <string>

namespace quorl {

// What the program says to the player around the game's own pictures and texts.
struct Speech {
  std::string windowTitle;
  std::string startFailed;    // leads the reason why the engine could not start
  std::string volumeNote;     // {music} and {effects} stand for the values
  std::string noDisplay, noDisplayHint, noWindow, noOpenGl, noWebGl;
};

struct Edition {
  std::string name;                 // "quorlan" or "quorlcz"
  bool introInMenu;                 // quorlcz: starts in the menu with two intro pictures over it
  std::string missionMessageExt;    // extension of the story missions' message files
  std::string menuPicture;          // file of the main-menu picture
  std::array<std::string, 4> winPictures;  // pictures shown on winning missions 1 to 4
  Speech speech;
};

const Edition& Quorlan();
const Edition& Quorlcz();

}  // namespace quorl
