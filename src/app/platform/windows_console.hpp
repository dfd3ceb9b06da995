#pragma once
// Windows: the game is a GUI program, so it has no console of its own. Started
// from a console it prints there; double-clicked, whatever it would have printed
// (a start-up error, --help) is shown in a message box when it ends.
#include <string>

namespace quorl {

#ifdef _WIN32
class WindowsConsole {
 public:
  explicit WindowsConsole(std::string title);
  ~WindowsConsole();
  // Shows what was kept back, as an error when the status says so; returns the status.
  int Done(int status);
  WindowsConsole(const WindowsConsole&) = delete;
  WindowsConsole& operator=(const WindowsConsole&) = delete;

 private:
  struct Captured;
  std::string title_;
  Captured* captured_ = nullptr;
};

// The folder of the running .exe, as UTF-8.
std::string WindowsExecutableDir();
// %APPDATA% as UTF-8, or "" when it is not set.
std::string WindowsAppData();
// Whether a new file can be made in the folder (Program Files says no to most
// players even though its folders carry no read-only mark).
bool WindowsFolderWritable(const std::string& dir);
#endif

}  // namespace quorl
