/*
 * Loads the sounds, pictures and meshes of a level from tables, and can ask for the same files to
 * be decoded ahead. Each Load or Create function has a Prepare counterpart that walks the same
 * rows but only hands file paths to the preloader, the light excepted. The two sides must agree on
 * file names, load flags and the story filter, or the decoded files will not be the ones the level
 * asks for. Rows are handled in table order.
 */
#include "levels/level_media.hpp"

#include <array>

#include "frontend/frontend.hpp"
#include "game/game.hpp"

namespace quorl {

namespace {

using engine::Helper;

const std::array<ImageRow, 12> kHudImages{{
    {"voda", "voda", 0, 65, 0, 5, 16},
    {"totalwin", "totalwina", 800, 800, 0, 5, 9, true},
    {"panel", "panel", 400, 600, 6, kPanelMode, 2},
    {"panel2", "opt", 0, 570, 6, kPanelMode, 2},
    {"message", "message", 800, 0, 6, 0, 2},
    {"hea", "health", 800, 0, 6, 0, 2},
    {"oxy", "oxygen", 800, 0, 6, 0, 2},
    {"blue", "blue", 6, 578, 6, 1, 2},
    {"green", "green", 6, 563, 6, 1, 2},
    {"h", "h", 900, 250, 6, 1, 2},
    {"pauseI", "pause", 800, 200, 6, 5, 2},
    {"go", "go", 800, 200, 6, 5, 2},
}};

// Any axis other than 'X' or 'Y' turns about Z.
void ApplyTurn(Game& g, const Turn& t) {
  auto& mesh = g.r3d.mesh;
  if (t.axis == 'X') mesh.RotateX(t.degrees, 2);
  else if (t.axis == 'Y') mesh.RotateY(t.degrees, 2);
  else mesh.RotateZ(t.degrees, 2);
}

}  // namespace

// Both ends are included: ("sud", 2, 7) gives six names, "sud2" to "sud7". When from is greater
// than to the list is empty.
std::vector<std::string> Numbered(const std::string& stem, int from, int to) {
  std::vector<std::string> names;
  for (int i = from; i <= to; ++i) names.push_back(stem + std::to_string(i));
  return names;
}

// The limit itself counts as bright: 149.9 gives 1 and 150 gives 6. An empty light level reads as
// 0 and so counts as dark.
int PanelMode(double lightLevel) { return lightLevel < 150 ? 1 : 6; }

// The span views a constant table that lives as long as the program, so callers may keep it.
std::span<const ImageRow> HudImageRows() { return kHudImages; }

void LoadLevelSounds(Game& g, const std::string& musicFile) {
  auto& sound = g.r3d.soundlib;
  sound.Load("music", g.Media(musicFile), 2, 0);
  sound.Load("mes", g.Media("mes.wav"), 2, 0);
  sound.Load("ex", g.Media("ex.wav"), 2, 0);
  sound.Load("ex2", g.Media("ex2.wav"), 2, 0);
  sound.Select("ex2");
  sound.SetVolume(500);
  // SetVolume and Play name no sound and act on the selected one, so the music has to be selected
  // last.
  sound.Select("music");
  sound.SetVolume(500);
  sound.Play(-1, 0);
}

void LoadImageRows(Game& g, std::span<const ImageRow> rows, bool story) {
  // Read once per call: a later change of the light does not alter pictures already loaded here.
  int panelMode = PanelMode(g.s.lightLevel);
  for (const ImageRow& r : rows) {
    if (r.storyOnly && !story) continue;
    int mode = r.mode == kPanelMode ? panelMode : r.mode;
    LoadImageAt(g, r.name, r.file, r.x, r.y, r.loadFlag, mode, r.layer);
  }
}

void LoadBackdrop(Game& g, const ImageSet& set) { LoadImageAt(g, "mapa", set.mapa, 0, 0, 0, 0, 255); }

void LoadBars(Game& g, const ImageSet& set) {
  LoadImageAt(g, "v1", set.v1, 0, 545, 6, 0, 9);
  LoadImageAt(g, "v2", set.v2, 0, set.v2Y, 6, 0, 9);
}

void CreateMeshRows(Game& g, std::span<const MeshRow> rows) {
  auto& mesh = g.r3d.mesh;
  auto& ms3d = g.r3d.milkshape3D;
  for (const MeshRow& r : rows) {
    const MeshModel& m = *r.model;
    // Loaded before the mesh exists, because SetTexture below refers to it by this name.
    g.r3d.textureLib.Load(m.textureName, g.Media(m.textureFile), 0, "");
    // A model that will not open is skipped with its whole set-up.
    if (ms3d.Open(g.Media(m.modelFile)) >= 0) {
      ms3d.CreateMesh(r.name, -1, 0, 0, 0, 0);
      mesh.SetTexture(0, m.textureName);
      mesh.SetMaterial("mat");
      mesh.SetScale(Helper::Vector3(m.scale, m.scale, m.scale));
      mesh.SetPivot(Helper::Vector3(0, 0, 0));
      mesh.SetPosition(r.position);
      // Turns about different axes do not commute, so the order in the row matters; the optional
      // rotation has to follow them.
      for (const Turn& t : r.turns) ApplyTurn(g, t);
      if (r.rotation) mesh.SetRotation(*r.rotation);
      ms3d.Close();
    }
    for (const std::string& copy : r.copies) mesh.Clone(copy, 0);
  }
}

void PrepareLevelSounds(Game& g, const std::string& musicFile) {
  for (const std::string& file : {musicFile, std::string("mes.wav"), std::string("ex.wav"), std::string("ex2.wav")})
    g.r3d.preloader.Sound(g.Media(file));
}

// Rows hold bare names, so ".bmp" is added here. The story filter is the same as in LoadImageRows.
void PrepareImageRows(Game& g, std::span<const ImageRow> rows, bool story) {
  for (const ImageRow& r : rows)
    if (!r.storyOnly || story) g.r3d.preloader.Image(g.Media(std::string(r.file) + ".bmp"), r.loadFlag);
}

// The flags 0 and 6 repeat those LoadBackdrop and LoadBars pass; change them together.
void PrepareImageSet(Game& g, const ImageSet& set) {
  g.r3d.preloader.Image(g.Media(std::string(set.mapa) + ".bmp"), 0);
  g.r3d.preloader.Image(g.Media(std::string(set.v1) + ".bmp"), 6);
  g.r3d.preloader.Image(g.Media(std::string(set.v2) + ".bmp"), 6);
}

// Rows may share files, as kEnemy and kEnemy2 do, and then the same path is requested more than
// once. Every row needs a model, since the pointer is followed unchecked.
void PrepareMeshRows(Game& g, std::span<const MeshRow> rows) {
  for (const MeshRow& r : rows) {
    g.r3d.preloader.Texture(g.Media(r.model->textureFile));
    g.r3d.preloader.Model(g.Media(r.model->modelFile));
  }
}

void CreateSceneLight(Game& g) { g.r3d.lightLib.Create("light", 1500, 1, 0, 0, 0); }

}  // namespace quorl
