// Building blocks shared by the pictures: water, panels, menu entries.
#pragma once
#include <string>

#include "canvas.hpp"
#include "lettering.hpp"

namespace mediagen {

// Water from surfaceY down, lit from above: gradient, light shafts and drifting specks.
// With wrap the shafts and specks repeat across the picture's width.
void underwater(Canvas& c, int surfaceY, uint32_t seed, bool wrap, float rays = 1.f);
// Sky band above the surface line, bright at the horizon.
void skyBand(Canvas& c, int surfaceY);
// Opaque panel as used by the menu pages: dark glassy steel with a glowing rim.
void menuPanel(Canvas& c, float glow = 1.f);
// One clickable line of a menu page, lit or dimmed.
void menuEntry(Canvas& c, Lettering& f, const std::string& text, int x0, int y0, int x1, int y1, bool lit,
               int size = 19);
// Titles of the pictures: bold, icy white with a teal glow.
TextStyle titleStyle(int size, Align align = Align::Center);
TextStyle warmStyle(int size, Align align = Align::Center);
// A little submarine silhouette, facing right.
void subSilhouette(Canvas& c, float cx, float cy, float len, Rgb col, float a = 1, bool wrap = false);

}  // namespace mediagen
