#pragma once
// Small picture chores the menu and the end-of-play screen repeat: select a
// picture by name, then place, tint or unload it.
#include <string>

namespace quorl {

struct Game;

void PlaceImage(Game& g, const std::string& name, float x, float y);
// Tint with grey(menuFade); an empty name tints whatever is current.
void TintCurrentImage(Game& g);
void TintImage(Game& g, const std::string& name);
void UnloadImageNamed(Game& g, const std::string& name);

// The Czech edition's two intro pictures, laid over the menu.
void LoadIntroPictures(Game& g);

}  // namespace quorl
