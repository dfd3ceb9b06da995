/*
 * One core is shared by all the engine's parts, and the calls here mostly change its state or pass
 * requests on to the backend. Engine starts and stops the backend, Pipeline brackets each frame,
 * and SoundLib keeps the registry's sounds and the backend in step. Preloader asks the media cache
 * for files ahead of the loaders. Methods with empty bodies accept their call and change nothing.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/assets.hpp"
#include "engine/core/r3d.hpp"

namespace quorl::engine {

Color Helper::MakeColor(int r, int g, int b, int a) {
  // Clamped before narrowing, because a plain cast would wrap: 300 would become 44 rather than
  // 255.
  auto c8 = [](int v) { return std::uint8_t(std::clamp(v, 0, 255)); };
  return Color{c8(r), c8(g), c8(b), c8(a)};
}

R3D::R3D(std::unique_ptr<Backend> backend, CoreOptions options)
    : core(std::move(backend), options),
      engine(core),
      pipeline(core),
      interface5D(core),
      soundlib(core),
      powerMonitor(core),
      control(core),
      mesh(core),
      materialLib(core),
      textureLib(core),
      lightLib(core),
      milkshape3D(core),
      window(core),
      random(core),
      preloader(core) {}

void Engine::AttachWindow(long, long) {}
void Engine::SetDisplayMode(int, int, int) {}
void Engine::SelectDevice(int) {}

int Engine::Start(bool) {
  if (!core_.backend || !core_.backend->Start(error_)) return -1;
  // Read once the backend is up, so the time it took to start lies before the origin.
  core_.realOrigin = core_.backend->NowMs();
  core_.started = true;
  return 0;
}

void Engine::Shutdown() {
  // The flag keeps a second Shutdown, or one without a successful Start, from reaching the
  // backend.
  if (core_.started && core_.backend) core_.backend->Shutdown();
  core_.started = false;
}

void Pipeline::SetBackgroundColor(Color c) { core_.world.background = c; }
void Pipeline::SetAmbientColor(Color c) { core_.world.ambient = c; }
void Pipeline::SetSwitch1(bool) {}
void Pipeline::SetSwitch2(bool) {}
void Pipeline::SetMode1(int) {}
void Pipeline::SetMode2(int) {}

void Pipeline::SetFog(Color c, int, int, float start, float end, float) {
  core_.world.fog = Fog{c, start, end, true};
}

void Pipeline::BeginFrame() { core_.BeginFrame(); }
void Pipeline::RenderScene() {}
void Pipeline::EndFrame() { core_.EndFrame(); }

Sound* SoundLib::Current() const {
  auto* e = core_.world.sounds.FindId(core_.currentSound);
  return e ? &e->item : nullptr;
}

int SoundLib::Load(const std::string& name, const std::string& path, int, int) {
  std::string error;
  auto data = core_.media.Sound(path, &error);
  auto& sounds = core_.world.sounds;
  if (auto* old = sounds.Find(name)) {
    // The backend is told even when the sound is about to be replaced, since the new data will go
    // under the same id.
    if (core_.backend) core_.backend->SoundRemoved(old->id);
    if (!data) sounds.Remove(old->id);
  }
  if (!data) {
    core_.Warn(error);
    core_.currentSound = -1;
    return -1;
  }
  Sound s;
  s.data = std::move(data);
  // A reload starts from a fresh Sound: volume, counters and the playing flag are all reset.
  sounds.Put(name, std::move(s));
  core_.currentSound = sounds.IdOf(name);
  return core_.currentSound;
}

void SoundLib::Select(const std::string& name) { core_.currentSound = core_.world.sounds.IdOf(name); }

void SoundLib::Play(int loop, int) {
  Sound* s = Current();
  if (!s || !s->data) return;
  // Counted before the check for a sound still playing, while starts is counted after it: three
  // calls during one playing give playCount 3 and starts 1.
  ++s->playCount;
  // A sound still playing plays on, as the sound cards' mixers did: a chime
  // asked for on every frame of a stretch is heard once, whole.
  if (s->playing) return;
  s->playing = true;
  // Only -1 loops; other values play the sound once.
  s->looping = loop == -1;
  s->startedAt = core_.now;
  ++s->starts;
  if (core_.backend) core_.backend->SoundPlay(core_.currentSound, *s);
}

void SoundLib::SetVolume(int attenuation) {
  Sound* s = Current();
  if (!s) return;
  // This is attenuation in hundredths of a decibel, so 0 is loudest and 10000 is 100 dB down.
  // Negative values become 0.
  s->volume = std::clamp(attenuation, 0, 10000);
  if (core_.backend) core_.backend->SoundVolume(core_.currentSound, *s);
}

void SoundLib::StopAll() {
  for (auto& e : core_.world.sounds) e.item.playing = false;
  if (core_.backend) core_.backend->SoundStopAll();
}

void SoundLib::Remove() {
  if (!Current()) return;
  // The id is still needed by both calls, so it is cleared last.
  if (core_.backend) core_.backend->SoundRemoved(core_.currentSound);
  core_.world.sounds.Remove(core_.currentSound);
  core_.currentSound = -1;
}

void Preloader::Image(const std::string& path, int loadFlag) {
  // Uses the same flag test as LoadImage, so the picture is prepared in the form that load will
  // ask for.
  core_.media.Prepare(ColourKeyed(loadFlag) ? MediaCache::Kind::KeyedPicture : MediaCache::Kind::Picture, path);
}
void Preloader::Texture(const std::string& path) { core_.media.Prepare(MediaCache::Kind::Picture, path, true); }
void Preloader::Model(const std::string& path) { core_.media.Prepare(MediaCache::Kind::Model, path); }
void Preloader::Sound(const std::string& path) { core_.media.Prepare(MediaCache::Kind::Sound, path); }

double PowerMonitor::Scale(double k) const {
  // Turns a step per frame at 60 frames a second into one for the last frame's real length: a
  // frame of 1/60 s gives k, and one twice as long gives 2k unless the cap is reached. The cap
  // limits the jump after a long stall.
  return k * 60.0 * std::min(core_.lastFrameSeconds, kMaxFrameSeconds);
}

int PowerMonitor::FramesPerSecond() const { return int(core_.frameTimes.size()); }

bool Control::KeyState(int scanCode) const { return core_.heldScan.count(scanCode) > 0; }

MouseRecord Control::MouseState(int) const {
  core_.pointerRead = true;
  return MouseRecord{core_.mouseButtons, core_.mouseX, core_.mouseY, 0, 0, 0};
}

}  // namespace quorl::engine
