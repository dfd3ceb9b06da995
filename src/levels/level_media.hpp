#pragma once
// What both level loaders share: the sounds, the picture rows and the model
// rows, each read from a table by one loading loop.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/types.hpp"

namespace quorl {

struct Game;

// One picture placed by LoadImageAt.
struct ImageRow {
  const char* name;
  const char* file;
  float x, y;
  int loadFlag;
  int mode;  // kPanelMode: taken from the light level
  int layer;
  bool storyOnly = false;  // loaded in the story missions only
};

// The panels are see-through on dark levels and half-transparent on bright ones.
inline constexpr int kPanelMode = -1;
int PanelMode(double lightLevel);

// The three pictures that differ from one level to the next.
struct ImageSet {
  const char* v1;
  const char* v2;
  const char* mapa;
  float v2Y;
};
inline constexpr ImageSet kFirstImageSet{"1v1", "1v2", "mapa1", 550};
inline constexpr ImageSet kSecondImageSet{"2v1", "2v2", "mapa2", 550};

// A model with its texture, the same on every level.
struct MeshModel {
  const char* textureName;
  const char* textureFile;
  const char* modelFile;
  float scale;
};

// A relative turn about one axis, in degrees.
struct Turn {
  char axis;  // 'X', 'Y' or 'Z'
  float degrees;
};

// One mesh of a level: where it waits, how it is turned, and its copies.
struct MeshRow {
  const char* name;
  const MeshModel* model;
  engine::Vec3 position;
  std::vector<Turn> turns;
  std::optional<engine::Vec3> rotation;  // set after the turns
  std::vector<std::string> copies;
};

namespace models {
inline constexpr MeshModel kPonorka{"ponorkatex", "ponorka.bmp", "ponorka.ms3d", 0.15f};
inline constexpr MeshModel kEnemy2{"enemytex2", "enemy.bmp", "enemy.ms3d", 0.13f};
inline constexpr MeshModel kEnemyTor{"enemytortex", "enemytor.bmp", "enemytor.ms3d", 0.05f};
inline constexpr MeshModel kTor{"tortex", "tor.bmp", "tor.ms3d", 0.05f};
inline constexpr MeshModel kElod{"elodtex", "elod.bmp", "elod.ms3d", 0.2f};
inline constexpr MeshModel kSud{"sudtex", "sud.bmp", "sud.ms3d", 0.2f};
inline constexpr MeshModel kPlosina{"plosinatex", "plosina.bmp", "plosina.ms3d", 0.3f};
inline constexpr MeshModel kZakladna{"zakladnatex", "zakladna.bmp", "zakladna.ms3d", 0.3f};
inline constexpr MeshModel kTovarna{"tovarnatex", "tovarna.bmp", "tovarna.ms3d", 0.13f};
inline constexpr MeshModel kEnemy{"enemytex", "enemy.bmp", "enemy.ms3d", 0.13f};
}  // namespace models

// stem + from, ..., stem + to: the names of a mesh's copies.
std::vector<std::string> Numbered(const std::string& stem, int from, int to);

// The level's four sounds, then the music looping quietly.
void LoadLevelSounds(Game& g, const std::string& musicFile);
// The pictures of the rows in order; storyOnly rows only when story is set.
void LoadImageRows(Game& g, std::span<const ImageRow> rows, bool story);
void LoadBackdrop(Game& g, const ImageSet& set);
void LoadBars(Game& g, const ImageSet& set);
// The meshes of the rows in order, each followed by its copies.
void CreateMeshRows(Game& g, std::span<const MeshRow> rows);
void CreateSceneLight(Game& g);

// The same files decoded ahead (Preloader), for a level about to be entered;
// nothing is loaded and the game's state stays as it is.
void PrepareLevelSounds(Game& g, const std::string& musicFile);
void PrepareImageRows(Game& g, std::span<const ImageRow> rows, bool story);
void PrepareImageSet(Game& g, const ImageSet& set);
void PrepareMeshRows(Game& g, std::span<const MeshRow> rows);

// The panels, messages, gauges and pause pictures common to every level.
std::span<const ImageRow> HudImageRows();

}  // namespace quorl
