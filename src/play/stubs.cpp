// Placeholders until the play frames land.
#include "play/play.hpp"

namespace quorl {

void MissionFrame(Game&) {}
void DepthChargeFrame(Game&) {}
void DropDepthCharge(Game&) {}
void Timer4Tick(Game&) {}
void UpdateHud(Game&) {}
void UpdatePanels(Game&) {}
void Timer6Tick(Game&) {}

}  // namespace quorl
