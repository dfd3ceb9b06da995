// Preloaded into a program (LD_PRELOAD) to tell when its first picture is on
// the screen: at the return of its first SDL_GL_SwapWindow, the wall clock in
// microseconds goes to the file QUORL_PROBE_FILE names. The bench compares it
// with the clock read just before the program was started.
#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static std::atomic<bool> told{false};
  if (real) real(window);
  if (told.exchange(true)) return;
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  if (const char* file = std::getenv("QUORL_PROBE_FILE")) {
    if (std::FILE* f = std::fopen(file, "w")) {
      std::fprintf(f, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
      std::fclose(f);
    }
  }
}
