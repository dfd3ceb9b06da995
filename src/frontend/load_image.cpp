/*
 * Loads a bitmap from the media folder under a chosen name; mode, position and layer then apply to
 * the picture just loaded.
 */
#include "frontend/frontend.hpp"
#include "game/game.hpp"

namespace quorl {

void LoadImageAt(Game& g, const std::string& imageName, const std::string& fileName, float x, float y,
                 int loadFlag, int mode, int layer) {
  auto& ui = g.r3d.interface5D;
  ui.LoadImage(g.Media(fileName + ".bmp"), imageName, loadFlag);
  ui.SetImageMode(mode);
  ui.DrawImage(engine::Helper::Vector2(x, y));
  ui.SetImageLayer(layer);
}

}  // namespace quorl
