#pragma once
#include "editions/edition.hpp"

namespace quorl {

// The whole program: command line, engine, game, main loop. Returns the exit status.
int RunGame(int argc, char** argv, const Edition& edition);

}  // namespace quorl
