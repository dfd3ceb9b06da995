/*
 * Meshes, textures, materials and lights are stored by name in the world's registries. A mesh is
 * made in steps: Open reads a model into core_.openModel, CreateMesh gives that geometry to a
 * named mesh and makes it current, and Close lets the model go. The mesh setters then act on the
 * current mesh, and materials have a current one of their own. Textures and lights have none, so
 * their loaders just return an id.
 */
#include "engine/core/assets.hpp"
#include "engine/core/r3d.hpp"
#include "engine/core/transform.hpp"

namespace quorl::engine {

Mesh* MeshLib::Current() const {
  auto* e = core_.world.meshes.FindId(core_.currentMesh);
  return e ? &e->item : nullptr;
}

// An unknown name selects -1, after which the setters have no effect until a mesh is selected or
// created.
void MeshLib::Select(const std::string& name) { core_.currentMesh = core_.world.meshes.IdOf(name); }

int MeshLib::CurrentIndex() const { return Current() ? core_.currentMesh : -1; }

void MeshLib::SetPosition(Vec3 p) {
  if (auto* m = Current()) m->position = p;
}

Vec3 MeshLib::GetPosition() const {
  auto* m = Current();
  return m ? m->position : Vec3{};
}

void MeshLib::SetRotation(Vec3 d) {
  if (auto* m = Current()) m->rotation = d;
}

Vec3 MeshLib::GetRotation() const {
  auto* m = Current();
  return m ? m->rotation : Vec3{};
}

void MeshLib::RotateX(float d, int) {
  if (auto* m = Current()) m->rotation.x += d;
}

void MeshLib::RotateY(float d, int) {
  if (auto* m = Current()) m->rotation.y += d;
}

void MeshLib::RotateZ(float d, int) {
  if (auto* m = Current()) m->rotation.z += d;
}

void MeshLib::MoveForward(float amount, int, int) {
  if (auto* m = Current()) {
    // With no rotation an amount of 5 adds 5 to x; with z at 90 degrees it adds 5 to y instead. A
    // negative amount moves backwards.
    glm::vec3 f = ForwardOf(m->rotation) * amount;
    m->position = {m->position.x + f.x, m->position.y + f.y, m->position.z + f.z};
  }
}

void MeshLib::SetTexture(int, const std::string& texture) {
  if (auto* m = Current()) m->texture = texture;
}

void MeshLib::SetMaterial(const std::string& material) {
  if (auto* m = Current()) m->material = material;
}

void MeshLib::SetScale(Vec3 s) {
  if (auto* m = Current()) m->scale = s;
}

void MeshLib::SetPivot(Vec3 p) {
  if (auto* m = Current()) m->pivot = p;
}

void MeshLib::Clone(const std::string& newName, int) {
  Mesh* m = Current();
  if (!m) return;
  // The copy has its own placement, texture and material names, but shares the geometry through
  // its shared pointer.
  Mesh copy = *m;
  int keep = core_.currentMesh;
  core_.world.meshes.Put(newName, std::move(copy));
  // The original stays current, so changes meant for the clone need a Select first.
  core_.currentMesh = keep;
}

void MeshLib::Remove() {
  if (core_.world.meshes.Remove(core_.currentMesh)) core_.currentMesh = -1;
}

int Milkshape3D::Open(const std::string& path) {
  std::string error;
  core_.openModel = core_.media.Model(path, &error);
  if (!core_.openModel) {
    core_.Warn(error);
    // Without this, setters called after a failed Open would alter the mesh that was current
    // before.
    core_.currentMesh = -1;
    return -1;
  }
  return 0;
}

void Milkshape3D::CreateMesh(const std::string& name, int, int, int, int, int) {
  if (!core_.openModel) {
    core_.currentMesh = -1;
    return;
  }
  Mesh m;
  // Meshes created between one Open and its Close share a single Geometry. Each holds its own
  // reference, so it outlives Close.
  m.geometry = core_.openModel;
  core_.world.meshes.Put(name, std::move(m));
  core_.currentMesh = core_.world.meshes.IdOf(name);
}

void Milkshape3D::Close() { core_.openModel.reset(); }

int TextureLib::Load(const std::string& name, const std::string& path, int, const std::string&) {
  std::string error;
  auto pixels = core_.media.Picture(path, false, &error);
  if (!pixels) {
    core_.Warn(error);
    // Returning before Put leaves an earlier texture of this name in place, unlike LoadImage,
    // which removes the old image.
    return -1;
  }
  core_.world.textures.Put(name, Texture{std::move(pixels)});
  return core_.world.textures.IdOf(name);
}

Material* MaterialLib::Current() const {
  auto* e = core_.world.materials.FindId(core_.currentMaterial);
  return e ? &e->item : nullptr;
}

int MaterialLib::Create(const std::string& name) {
  // Creating under a name in use resets all four colours but keeps the id.
  core_.world.materials.Put(name, Material{});
  core_.currentMaterial = core_.world.materials.IdOf(name);
  return core_.currentMaterial;
}

void MaterialLib::SetColor1(Color c) {
  if (auto* m = Current()) m->ambient = c;
}
void MaterialLib::SetColor2(Color c) {
  if (auto* m = Current()) m->diffuse = c;
}
void MaterialLib::SetColor3(Color c) {
  if (auto* m = Current()) m->emissive = c;
}
void MaterialLib::SetColor4(Color c) {
  if (auto* m = Current()) m->specular = c;
}

int LightLib::Create(const std::string& name, float range, int, int, int, int) {
  Light l;
  l.range = range;
  core_.world.lights.Put(name, l);
  return core_.world.lights.IdOf(name);
}

}  // namespace quorl::engine
