/*
 * Holds the engine's shared state and takes it through one pass at a time. BeginFrame moves the
 * clock, gathers events from the backend, the script and the injected list, sends them through
 * Deliver to the sink, and then fires the timers that are due. EndFrame gives the prepared media
 * and the world to the backend. The pass count rises only at the end of BeginFrame, so events are
 * looked up and recorded under the same number.
 */
#include "engine/core/core.hpp"

#include <cmath>
#include <iostream>

namespace quorl::engine {

Core::Core(std::unique_ptr<Backend> b, CoreOptions o) : backend(std::move(b)), options(o), media(o.keepMedia) {
  const int intervals[7] = {0, 3000, 500, 200, 1000, 500, 1000};
  for (int n = 1; n <= 6; ++n) timers[n].intervalMs = intervals[n];
  // Timer1 runs from the window's creation.
  timers[1].enabled = true;
  timers[1].next = intervals[1];
}

double Core::RealNow() { return backend ? backend->NowMs() - realOrigin : 0; }

void Core::EnableTimer(int n, bool on) {
  if (n < 1 || n > 6) return;
  Timer& t = timers[n];
  // A timer that already runs keeps its due time. Timer 2 switched on at 1000 ms is first due at
  // 1500.
  if (on && !t.enabled) t.next = now + t.intervalMs;
  t.enabled = on;
}

float Core::Rnd() {
  // The top 24 of the generator's 31 bits: uniform in [0, 1), the same on every platform.
  return float((rng() - 1) >> 7) * (1.0f / 16777216.0f);
}

void Core::Reseed() {
  // The clock alone would repeat within one pass; the count keeps draws apart.
  std::uint64_t z = std::uint64_t(std::llround(now * 1000.0)) * 0x9E3779B97F4A7C15ull + ++reseeds;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The seed falls in 1 to 2147483646, since this generator cannot use a state of 0.
  rng.seed(std::uint32_t(1 + z % 2147483646u));
}

void Core::Warn(const std::string& text) const {
  if (options.verbose) std::cerr << "quorl: " << text << "\n";
}

void Core::Deliver(const InputEvent& e) {
  // Recording comes before the switch, because the click test compares with the pointer's old
  // place.
  if (record) {
    // A click is recorded with the move that put the pointer there.
    if (e.kind == InputEvent::Kind::MouseDown && e.x >= 0 && (e.x != mouseX || e.y != mouseY)) {
      InputEvent move = e;
      move.kind = InputEvent::Kind::MouseMove;
      *record << FormatEvent(passes, move) << "\n";
    }
    std::string line = FormatEvent(passes, e);
    if (!line.empty()) *record << line << "\n";
  }
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
      heldScan.insert(e.scan);
      if (sink) sink->OnKeyDown(e.vk);
      break;
    case InputEvent::Kind::KeyUp:
      heldScan.erase(e.scan);
      if (sink) sink->OnKeyUp(e.vk);
      break;
    case InputEvent::Kind::MouseMove:
      mouseX = e.x;
      mouseY = e.y;
      break;
    case InputEvent::Kind::MouseDown:
      if (e.x >= 0 && e.y >= 0) {  // scripted clicks happen where the pointer is
        mouseX = e.x;
        mouseY = e.y;
      }
      if (sink) sink->OnMouseDown();
      break;
    case InputEvent::Kind::Close:
      if (sink) sink->OnUnload();
      break;
    case InputEvent::Kind::FocusLost:
      if (sink) sink->OnFocusLost();
      break;
  }
}

void Core::RefreshSounds() {
  for (auto& entry : world.sounds) {
    Sound& s = entry.item;
    // A sound of 2 seconds started at 1000 ms stops counting as playing at 3000.
    if (s.playing && !s.looping && s.data && now >= s.startedAt + s.data->seconds * 1000.0) s.playing = false;
  }
}

void Core::BeginFrame() {
  if (options.dtMs > 0) now += options.dtMs;
  else now = RealNow();
  lastFrameSeconds = std::max(0.0, (now - previousFrame) / 1000.0);
  previousFrame = now;
  frameTimes.push_back(now);
  while (!frameTimes.empty() && frameTimes.front() <= now - 1000.0) frameTimes.pop_front();
  RefreshSounds();

  std::vector<InputEvent> events;
  if (backend) backend->PollEvents(events);
  script.EventsFor(passes, events);
  events.insert(events.end(), injected.begin(), injected.end());
  // Cleared before delivery, so an event the sink injects while handling another waits for the
  // next pass.
  injected.clear();
  for (const auto& e : events) Deliver(e);

  for (int n = 1; n <= 6; ++n) {
    Timer& t = timers[n];
    if (t.enabled && now >= t.next) {
      // Counted from now, so missed ticks are not made up: a 500 ms timer due at 1500 but seen at
      // 2700 fires once and is next due at 3200.
      t.next = now + t.intervalMs;
      if (sink) sink->OnTimer(n);
    }
  }
  ++passes;
}

void Core::EndFrame() {
  if (backend) {
    backend->PointerInUse(pointerRead);
    media.TakePrepared(prepared_);
    if (!prepared_.empty()) backend->Prepared(prepared_);
    backend->Present(world);
  }
  pointerRead = false;
  world.lastTexts = std::move(world.texts);
  world.texts.clear();
}

}  // namespace quorl::engine
