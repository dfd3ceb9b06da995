#pragma once
// Intro, menus, progress file, message files, end-of-play screen, teardown.
#include <string>

namespace quorl {

struct Game;

// Module1: load a picture from the media folder and place it in one call.
void LoadImageAt(Game& g, const std::string& imageName, const std::string& fileName, float x, float y,
                 int loadFlag, int mode, int layer);

void StartIntro(Game& g);
void SetUpMenu(Game& g);
void AnimateStripes(Game& g);
void DrawMenu(Game& g);
void UpdateMenuHover(Game& g);
void MenuMouseDown(Game& g);  // the window's mouse-button-down event
void LeaveMenu(Game& g);

void ReadProgress(Game& g);
void WriteProgress(Game& g);
// Raises the campaign's progress to mission n and saves it; mission 5 always
// writes. A progress that holds no number reads as 0, so it is raised.
void RaiseProgress(Game& g, int n);
// The progress as the menu uses it: below 1 (the not-found text of a damaged
// file, junk, empty) counts as "1", so mission 1 is always open.
std::string MenuProgress(const Game& g);

void ReadLevelMessages(Game& g);
void ReadMissionMessages(Game& g);

void DrawEndOfPlay(Game& g);
void TearDownLevel(Game& g);

}  // namespace quorl
