/*
 * Placing and tinting by name first select the picture, which then stays current for the caller;
 * TintCurrentImage skips the selection and colours whatever was selected last, with a grey taken
 * from menuFade.
 */
#include "frontend/menu_images.hpp"

#include "game/game.hpp"

namespace quorl {

void PlaceImage(Game& g, const std::string& name, float x, float y) {
  auto& ui = g.r3d.interface5D;
  ui.SelectImage(name);
  ui.DrawImage(engine::Helper::Vector2(x, y));
}

void TintCurrentImage(Game& g) { g.r3d.interface5D.SetImageColor(Grey(g.s.menuFade), 255); }

void TintImage(Game& g, const std::string& name) {
  g.r3d.interface5D.SelectImage(name);
  TintCurrentImage(g);
}

void UnloadImageNamed(Game& g, const std::string& name) {
  auto& ui = g.r3d.interface5D;
  ui.SelectImage(name);
  // A name that names nothing gives -1, which unloads nothing.
  ui.UnloadImage(ui.CurrentImageIndex());
}

}  // namespace quorl
