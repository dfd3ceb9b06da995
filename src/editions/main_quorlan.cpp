/*
 * Starts the game with the Quorlan edition and returns RunGame's result.
 */
#include "editions/edition.hpp"
#include "shell/run.hpp"

int main(int argc, char** argv) { return quorl::RunGame(argc, argv, quorl::Quorlan()); }
