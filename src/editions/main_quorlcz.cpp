/*
 * Starts the game with the Quorlcz edition; on Windows RunGame's result passes through a
 * WindowsConsole first.
 */
#include "editions/edition.hpp"
#include "shell/run.hpp"
#include "shell/windows_console.hpp"

int main(int argc, char** argv) {
#ifdef _WIN32
  quorl::WindowsConsole console(quorl::Quorlcz().name);
  return console.Done(quorl::RunGame(argc, argv, quorl::Quorlcz()));
#else
  return quorl::RunGame(argc, argv, quorl::Quorlcz());
#endif
}
