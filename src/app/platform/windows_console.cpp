/*
 * Gives a program without a console somewhere to print, and wraps a few Windows calls in UTF-8
 * strings. The constructor leaves usable output alone, else joins the parent's console, else turns
 * std::cout and std::cerr into a buffer that Done shows in a message box. captured_ is set only in
 * that last case, so Done otherwise just passes the status through.
 */
#ifdef _WIN32
#include "app/platform/windows_console.hpp"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace quorl {

namespace {

bool Usable(DWORD which) {
  HANDLE h = GetStdHandle(which);
  return h && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

std::wstring Wide(const std::string& s) {
  // The first call only measures and the second fills. The length is passed in, so no terminating
  // zero is counted.
  int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), int(s.size()), nullptr, 0);
  std::wstring w(std::size_t(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), int(s.size()), w.data(), n);
  return w;
}

std::string Utf8(const std::wstring& w) {
  int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), int(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(std::size_t(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), int(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

}  // namespace

struct WindowsConsole::Captured {
  // One buffer for both streams keeps their lines in the order they were printed.
  std::stringstream text;
  std::streambuf* out = nullptr;
  std::streambuf* err = nullptr;
};

WindowsConsole::WindowsConsole(std::string title) : title_(std::move(title)) {
  // Output already going to a file, a pipe or a console: leave it there.
  if (Usable(STD_OUTPUT_HANDLE) && Usable(STD_ERROR_HANDLE)) return;
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
    SetConsoleOutputCP(CP_UTF8);
    // A stream that failed a write before the console was there would stay silent until its error
    // state is cleared.
    std::cout.clear();
    std::cerr.clear();
    return;
  }
  captured_ = new Captured;
  captured_->out = std::cout.rdbuf(captured_->text.rdbuf());
  captured_->err = std::cerr.rdbuf(captured_->text.rdbuf());
}

// Shows the text if Done was never called; after a call captured_ is null and this does nothing.
WindowsConsole::~WindowsConsole() { Done(0); }

int WindowsConsole::Done(int status) {
  if (!captured_) return status;
  // The old buffers go back before captured_ is deleted, or the streams would write into freed
  // memory.
  std::cout.rdbuf(captured_->out);
  std::cerr.rdbuf(captured_->err);
  std::string text = captured_->text.str();
  delete captured_;
  captured_ = nullptr;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (text.empty()) return status;
  // The box's title names the program: the text need not start with it too.
  if (text.rfind(title_ + ": ", 0) == 0 && text.find('\n') == std::string::npos) {
    // With the title "Quorl", the text "Quorl: no media" loses 5 + 2 characters and becomes "No
    // media."
    text.erase(0, title_.size() + 2);
    if (text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
    if (text.back() != '.') text += '.';
  }
  UINT icon = status == 0 ? MB_ICONINFORMATION : MB_ICONERROR;
  MessageBoxW(nullptr, Wide(text).c_str(), Wide(title_).c_str(), MB_OK | icon);
  return status;
}

std::string WindowsExecutableDir() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    // A path that doesn't fit is cut and n equals the buffer size, so only a smaller n means the
    // whole path. Otherwise the buffer doubles: 260, 520, 1040.
    DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (n == 0) return ".";
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  std::string dir = Utf8(std::filesystem::path(path).parent_path().wstring());
  for (char& c : dir)
    if (c == '\\') c = '/';
  return dir;
}

std::string WindowsAppData() {
  const wchar_t* v = _wgetenv(L"APPDATA");
  return v && *v ? Utf8(v) : std::string();
}

bool WindowsFolderWritable(const std::string& dir) {
  std::wstring probe = Wide(dir + "/.quorl-write-test");
  // CREATE_NEW fails rather than touch a file already there, and the probe deletes itself when its
  // handle is closed.
  HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
}

}  // namespace quorl
#endif
