#pragma once
// The per-pass simulation of both kinds of level and the head-up display.

namespace quorl {

struct Game;

void MissionFrame(Game& g);
void DepthChargeFrame(Game& g);
void DropDepthCharge(Game& g);
void Timer4Tick(Game& g);

void UpdateHud(Game& g);
void UpdatePanels(Game& g);
void Timer6Tick(Game& g);

}  // namespace quorl
