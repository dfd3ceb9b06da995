#pragma once
// Names of the enemy meshes, and selecting a mesh that must exist.
#include <string>

#include "game/game.hpp"

namespace quorl {

// Submarines 1 to 6 are "enemy(1)" to "enemy(6)".
inline std::string EnemyMesh(int n) { return "enemy(" + std::to_string(n) + ")"; }
// Enemy torpedo slots 1 to 10 are "enemytor1" to "enemytor10".
inline std::string EnemyTorpedoMesh(int i) { return "enemytor" + std::to_string(i); }

// Each submarine keeps its own depth in the scene.
inline float EnemyZ(int n) {
  static constexpr float z[7] = {0, 200, 190, 210, 205, 195, 215};
  return (n >= 1 && n <= 6) ? z[n] : 200.0f;
}

// Selects the mesh and says whether it exists; after a level's teardown the
// meshes are gone and the timers must not act on them.
inline bool SelectMesh(Game& g, const std::string& name) {
  g.r3d.mesh.Select(name);
  return g.r3d.mesh.CurrentIndex() >= 0;
}

// The sound of every hit.
inline void PlayExplosionSound(Game& g) {
  g.r3d.soundlib.Select("ex");
  g.r3d.soundlib.Play(0, 0);
}

}  // namespace quorl
