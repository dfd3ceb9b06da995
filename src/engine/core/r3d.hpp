#pragma once
// The engine as the game sees it: one object per engine class, each acting
// on what is selected ("select by name, then act"). Nothing current means
// every call does nothing and every getter returns zeros.
#include <memory>
#include <string>

#include "engine/core/core.hpp"
#include "engine/core/types.hpp"

namespace quorl::engine {

class Helper {
 public:
  static Vec2 Vector2(float x, float y) { return {x, y}; }
  static Vec3 Vector3(float x, float y, float z) { return {x, y, z}; }
  static Color MakeColor(int r, int g, int b, int a);
};

class Engine {
 public:
  explicit Engine(Core& c) : core_(c) {}
  void AttachWindow(long handle, long scratch);
  void SetDisplayMode(int width, int height, int bits);
  void SelectDevice(int device);
  int Start(bool flag);  // below 0 on failure
  void Shutdown();
  const std::string& LastError() const { return error_; }

 private:
  Core& core_;
  std::string error_;
};

class Pipeline {
 public:
  explicit Pipeline(Core& c) : core_(c) {}
  void SetBackgroundColor(Color c);
  void SetAmbientColor(Color c);
  void SetSwitch1(bool on);
  void SetSwitch2(bool on);
  void SetMode1(int mode);
  void SetMode2(int mode);
  void SetFog(Color c, int mode1, int mode2, float start, float end, float density);
  void BeginFrame();   // handles the window's pending events and timers
  void RenderScene();  // the scene is drawn whole when the frame ends
  void EndFrame();

 private:
  Core& core_;
};

class Interface5D {
 public:
  explicit Interface5D(Core& c) : core_(c) {}
  int LoadImage(const std::string& path, const std::string& name, int loadFlag);
  void SelectImage(const std::string& name);
  int SelectImageIndex(int index);
  int CurrentImageIndex() const;
  void UnloadImage(int index);
  void DrawImage(Vec2 point);
  Vec2 GetImagePosition() const;
  void ScrollX(float dx, int mode);
  void ScrollY(float dy, int mode);
  void SetImageColor(Color c, int alpha);
  void SetImageMode(int mode);
  void SetImageLayer(int layer);
  void SetImageSize(float width, float height);
  // Sprite sheets.
  void SetFrameSize(Vec2 frame, Vec2 drawn);
  void SetFrameRows(int rows);
  void SetAnimationLength(float length);
  float GetAnimationLength() const;
  void SetAnimationPlaying(bool playing);
  bool IsAnimationPlaying() const;
  void SetAnimationSwitch(bool on);
  void SetCurrentFrame(int frame);
  float GetAnimationPosition() const;
  void AdvanceAnimation(float amount, int mode);
  // Text of this frame only.
  void SetTextColor(Color c);
  void DrawText(Vec2 point, const std::string& text);

 private:
  Image* Current() const;
  Core& core_;
};

class MeshLib {
 public:
  explicit MeshLib(Core& c) : core_(c) {}
  void Select(const std::string& name);
  int CurrentIndex() const;
  void SetPosition(Vec3 p);
  Vec3 GetPosition() const;
  void SetRotation(Vec3 degrees);
  Vec3 GetRotation() const;
  void RotateX(float degrees, int mode);
  void RotateY(float degrees, int mode);
  void RotateZ(float degrees, int mode);
  void MoveForward(float amount, int a, int b);
  void SetTexture(int stage, const std::string& texture);
  void SetMaterial(const std::string& material);
  void SetScale(Vec3 s);
  void SetPivot(Vec3 p);
  void Clone(const std::string& newName, int mode);
  void Remove();

 private:
  Mesh* Current() const;
  Core& core_;
};

class Milkshape3D {
 public:
  explicit Milkshape3D(Core& c) : core_(c) {}
  int Open(const std::string& path);  // 0 or more on success
  void CreateMesh(const std::string& name, int a = -1, int b = 0, int c = 0, int d = 0, int e = 0);
  void Close();

 private:
  Core& core_;
};

class TextureLib {
 public:
  explicit TextureLib(Core& c) : core_(c) {}
  int Load(const std::string& name, const std::string& path, int flag = 0, const std::string& extra = "");

 private:
  Core& core_;
};

class MaterialLib {
 public:
  explicit MaterialLib(Core& c) : core_(c) {}
  int Create(const std::string& name);
  void SetColor1(Color c);  // ambient
  void SetColor2(Color c);  // diffuse
  void SetColor3(Color c);  // emissive
  void SetColor4(Color c);  // specular

 private:
  Material* Current() const;
  Core& core_;
};

class LightLib {
 public:
  explicit LightLib(Core& c) : core_(c) {}
  int Create(const std::string& name, float range, int a, int b, int c, int d);

 private:
  Core& core_;
};

class SoundLib {
 public:
  explicit SoundLib(Core& c) : core_(c) {}
  int Load(const std::string& name, const std::string& path, int a = 2, int b = 0);
  void Select(const std::string& name);
  void Play(int loop, int mode);  // 0 once, -1 looping; a sound still playing plays on
  void SetVolume(int attenuation);
  void StopAll();
  void Remove();

 private:
  Sound* Current() const;
  Core& core_;
};

class PowerMonitor {
 public:
  explicit PowerMonitor(Core& c) : core_(c) {}
  static constexpr double kMaxFrameSeconds = 0.05;
  // k per sixtieth of a second of the last frame, which counts at most 50 ms.
  double Scale(double k) const;
  int FramesPerSecond() const;

 private:
  Core& core_;
};

class Control {
 public:
  explicit Control(Core& c) : core_(c) {}
  bool KeyState(int scanCode) const;
  MouseRecord MouseState(int mode) const;

 private:
  Core& core_;
};

// The window's own services: its six timers.
class Window {
 public:
  explicit Window(Core& c) : core_(c) {}
  void SetTimer(int n, bool enabled) { core_.EnableTimer(n, enabled); }
  bool TimerEnabled(int n) const { return n >= 1 && n <= 6 && core_.timers[n].enabled; }

 private:
  Core& core_;
};

// Random numbers for the game: Rnd in [0, 1) and reseeding from the clock.
class Random {
 public:
  explicit Random(Core& c) : core_(c) {}
  float Rnd() { return core_.Rnd(); }
  void Randomize() { core_.Reseed(); }

 private:
  Core& core_;
};

// Decodes files on a worker thread ahead of their loads, which then find them
// ready. Nothing is loaded and nothing in the scene or the game changes; each
// call takes what the load it prepares will take.
class Preloader {
 public:
  explicit Preloader(Core& c) : core_(c) {}
  void Image(const std::string& path, int loadFlag);  // Interface5D::LoadImage
  void Texture(const std::string& path);              // TextureLib::Load
  void Model(const std::string& path);                // Milkshape3D::Open
  void Sound(const std::string& path);                // SoundLib::Load

 private:
  Core& core_;
};

// Everything together, created once and handed to the game.
struct R3D {
  R3D(std::unique_ptr<Backend> backend, CoreOptions options);
  Core core;
  Engine engine;
  Pipeline pipeline;
  Interface5D interface5D;
  Helper helper;
  SoundLib soundlib;
  PowerMonitor powerMonitor;
  Control control;
  MeshLib mesh;
  MaterialLib materialLib;
  TextureLib textureLib;
  LightLib lightLib;
  Milkshape3D milkshape3D;
  Window window;
  Random random;
  Preloader preloader;
};

}  // namespace quorl::engine
