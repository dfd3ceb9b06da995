/*
 * Runs a function in a forked child that has given up root and brings its string back through a
 * pipe; any failure in the child becomes a non-zero exit status and so no result.
 */
#include "support/plain_user.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace quorl::test {

namespace {
constexpr uid_t kNobody = 65534;
}

std::optional<std::string> AsPlainUser(const std::function<std::string()>& fn) {
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    ::close(fds[0]);
    // The group must change first: after setuid the child has no right to do it.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
    std::string out = fn();
    bool ok = ::write(fds[1], out.data(), out.size()) == ssize_t(out.size());
    ::_exit(ok ? 0 : 4);
  }
  ::close(fds[1]);
  std::string out;
  char buf[512];
  // Reading to the end comes before waitpid, since a child with more output than the pipe holds
  // would otherwise block forever.
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, std::size_t(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

void LetPlainUserWrite(const std::filesystem::path& dir) {
  std::filesystem::permissions(dir, std::filesystem::perms::all);
}

std::vector<std::string> TempFilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".tmp") found.push_back(e.path().filename().string());
  return found;
}

}  // namespace quorl::test
