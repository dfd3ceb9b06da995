/*
 * Fills a grid of fixed cells below a 40-pixel title strip, pictures first and model views after
 * them. Both loops go through one placing lambda, whose shared counter picks the next cell, so the
 * cell count must cover both lists.
 */
#include "contact_sheet.hpp"

#include <algorithm>

#include "art.hpp"

namespace mediagen {

Canvas contactSheet(MediaSet& media, const std::vector<std::pair<std::string, Mesh>>& models) {
  constexpr int cellW = 220, cellH = 180, cols = 8, boxW = 206, boxH = 146;
  const int cells = int(media.pictures.size() + models.size());
  // Rounds up so a part-filled last row still gets its height: 17 cells give (17 + 7) / 8 = 3
  // rows.
  const int rows = (cells + cols - 1) / cols;
  Canvas sheet(cols * cellW, rows * cellH + 40, rgb(0.12f, 0.12f, 0.14f));
  media.font.draw(sheet, "Quorl media: every picture and model", 10, 8, titleStyle(18, Align::Left));
  TextStyle label = titleStyle(12, Align::Center);
  label.bold = false;
  label.glowStrength = 0;
  int i = 0;
  auto place = [&](const Canvas& img, const std::string& name) {
    int cx = (i % cols) * cellW, cy = 40 + (i / cols) * cellH;
    // The tighter side sets the scale, which keeps the proportions, and small pictures grow at
    // most fourfold: 60x30 becomes 206x103.
    float k = std::min({float(boxW) / float(img.width()), float(boxH) / float(img.height()), 4.f});
    int w = std::max(1, int(float(img.width()) * k)), h = std::max(1, int(float(img.height()) * k));
    // Checkerboard behind, so keyed black shows as black and size as size.
    sheet.fillRect(cx + 6, cy + 4, cx + 6 + boxW, cy + 4 + boxH, rgb(0.2f, 0.2f, 0.22f));
    sheet.draw(img.scaled(w, h), cx + 6 + (boxW - w) / 2, cy + 4 + (boxH - h) / 2);
    std::string text = name + "  " + std::to_string(img.width()) + "x" + std::to_string(img.height());
    media.font.draw(sheet, text, float(cx + cellW / 2), float(cy + boxH + 10), label);
    ++i;
  };
  for (auto& [name, c] : media.pictures) place(c, name);
  for (auto& [name, mesh] : models) place(modelView(mesh, 412, 292), "model " + name);
  sheet.clamp();
  return sheet;
}

}  // namespace mediagen
