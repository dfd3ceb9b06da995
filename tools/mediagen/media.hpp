// The media set being written: every generator adds its files here.
#pragma once
#include <string>
#include <vector>

#include "canvas.hpp"
#include "lettering.hpp"

namespace mediagen {

struct Mesh;

struct MediaSet {
  std::string dir;
  Lettering& font;
  bool keepPictures = false;  // kept for the contact sheet
  std::vector<std::pair<std::string, Canvas>> pictures;
  std::vector<std::string> failures;  // files that could not be written
  std::vector<std::string> faults;    // pictures whose lettering is wrong


  // Writes the picture; its lettering must be the words the table lists for it, all inside it.
  void picture(const std::string& name, Canvas c);
  void bytes(const std::string& fileName, const std::string& content);
  void bytes(const std::string& fileName, const std::vector<uint8_t>& content);
  // For files the game writes itself (the progress file): a rebuild keeps the player's copy.
  void bytesIfMissing(const std::string& fileName, const std::string& content);
};

// Palette shared by every picture, so the set looks like one game.
namespace pal {
inline const Rgb deep = rgb(0.01f, 0.05f, 0.12f);
inline const Rgb ocean = rgb(0.03f, 0.20f, 0.34f);
inline const Rgb teal = rgb(0.05f, 0.42f, 0.50f);
inline const Rgb glowTeal = rgb(0.25f, 0.95f, 1.0f);
inline const Rgb sky = rgb(0.55f, 0.80f, 0.98f);
inline const Rgb skyTop = rgb(0.20f, 0.48f, 0.86f);
inline const Rgb sand = rgb(0.52f, 0.44f, 0.30f);
inline const Rgb panel = rgb(0.05f, 0.13f, 0.20f);
inline const Rgb amber = rgb(1.0f, 0.72f, 0.25f);
inline const Rgb red = rgb(1.0f, 0.25f, 0.18f);
}  // namespace pal

void makeMenuPictures(MediaSet& m);
void makeLevelPictures(MediaSet& m);
void makeEffectPictures(MediaSet& m);
void makeModels(MediaSet& m, std::vector<std::pair<std::string, Mesh>>* keep);
void makeSounds(MediaSet& m);
void makeTexts(MediaSet& m);

// The boat on a sonar disc at any size. Without alpha the disc fades to black (the window icon,
// colour-keyed); with it the disc's edge is written there (icons for the desktop).
Canvas iconDrawing(int size, Mask* alpha);
// The desktop's PNG icons, DIR/NxN/apps/quorl.png in the usual hicolor sizes.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
bool writeIcons(const std::string& dir);

}  // namespace mediagen
