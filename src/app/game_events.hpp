/*
 * Adapts the engine's event callbacks to free functions that take the game; it holds only a
 * reference, so the Game must outlive this object for as long as events can arrive.
 */
#pragma once
#include "app/program.hpp"
#include "engine/core/core.hpp"
#include "frontend/frontend.hpp"
#include "game/game.hpp"

namespace quorl {

// Hands the window's events to the game's handlers.
class GameEvents : public engine::EventSink {
 public:
  explicit GameEvents(Game& g) : g_(g) {}
  void OnKeyDown(int vk) override { KeyDown(g_, vk); }
  void OnKeyUp(int vk) override { KeyUp(g_, vk); }
  void OnMouseDown() override { MenuMouseDown(g_); }
  void OnUnload() override { Unload(g_); }
  void OnFocusLost() override { FocusLost(g_); }
  void OnTimer(int timer) override { TimerTick(g_, timer); }

 private:
  Game& g_;
};

}  // namespace quorl
