#include "editions/edition.hpp"
#include "shell/run.hpp"
#include "shell/windows_console.hpp"

int main(int argc, char** argv) {
#ifdef _WIN32
  quorl::WindowsConsole console(quorl::Quorlan().name);
  return console.Done(quorl::RunGame(argc, argv, quorl::Quorlan()));
#else
  return quorl::RunGame(argc, argv, quorl::Quorlan());
#endif
}
