/*
 * Starts the game with the Quorlcz edition and returns RunGame's status.
 */
#include "app/run.hpp"
#include "editions/edition.hpp"

int main(int argc, char** argv) { return quorl::RunGame(argc, argv, quorl::Quorlcz()); }
