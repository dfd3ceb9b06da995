#pragma once
// The game's own sine table, a whole degree at a time, kept in the state.

namespace quorl {

struct GameState;

void BuildSinTable(GameState& s);
// The sine of a whole degree -360..360 from the table.
double SinTableAt(const GameState& s, int degree);

}  // namespace quorl
