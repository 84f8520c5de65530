/*
 * Starts a program with fork and execve, collects its two output streams through a poll loop and
 * then waits for its end, with one deadline covering both phases. Arguments and environment are
 * laid out before the fork, so the child has little left to do. The scratch folder and the copied
 * host build on this: they give a run a folder of its own, which goes away with the object.
 */
#include "host_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>

#include "plugins.h"

extern char** environ;

namespace topotest {

namespace fs = std::filesystem;

namespace {

// The child's environment: the test's own, with the changes of Options.
std::vector<std::string> childEnvironment(const RunOptions& options) {
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const size_t eq = entry.find('=');
    // Split at the first "=", so "A=b=c" gives the name A and the value "b=c".
    if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto& [name, value] : options.env) {
    if (value)
      vars[name] = *value;
    else
      vars.erase(name);
  }
  std::vector<std::string> out;
  for (const auto& [name, value] : vars) out.push_back(name + "=" + value);
  return out;
}

// The result points into Texts, which must stay alive and unchanged until execve has used it; the
// closing null ends the array as execve expects.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> p;
  for (std::string& t : texts) p.push_back(t.data());
  p.push_back(nullptr);
  return p;
}

}  // namespace

RunResult runProgram(const std::string& program, const RunOptions& options) {
  std::vector<std::string> argvText = {program};
  argvText.insert(argvText.end(), options.args.begin(), options.args.end());
  std::vector<std::string> envText = childEnvironment(options);
  std::vector<char*> argv = pointers(argvText), envp = pointers(envText);

  int out[2], err[2];
  // Close-on-exec drops these descriptors in the new program, while the dup2 copies made in the
  // child lack the flag and stay open as its stdout and stderr.
  if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (options.stderrOnTerminal) {
    err[0] = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (err[0] < 0 || ::grantpt(err[0]) != 0 || ::unlockpt(err[0]) != 0)
      throw std::runtime_error("no pseudo-terminal");
    err[1] = ::open(::ptsname(err[0]), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (err[1] < 0) throw std::runtime_error("cannot open the pseudo-terminal");
    // What the program writes arrives as written: no "\r" added before each "\n".
    termios t{};
    if (::tcgetattr(err[1], &t) == 0) {
      t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
      ::tcsetattr(err[1], TCSANOW, &t);
    }
  } else if (::pipe2(err, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // Only calls that are safe between fork and exec.
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    // Standard input is at its end from the start, so a program that reads it does not wait for
    // the test's terminal.
    const int devnull = ::open("/dev/null", O_RDONLY);
    if (devnull >= 0) ::dup2(devnull, STDIN_FILENO);
    // A failed chdir and a failed execve both show up as exit code 127.
    if (!options.cwd.empty() && ::chdir(options.cwd.c_str()) != 0) ::_exit(127);
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);

  RunResult r;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
  // The parent's write ends are closed by now; otherwise its own copies would keep the reads from
  // ever meeting the end of the output.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&r.out, &r.err};
  int open = 2;
  while (open > 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      r.timedOut = true;
      ::kill(pid, SIGKILL);
      break;
    }
    if (options.whileRunning) options.whileRunning(pid);
    // The 20 ms limit brings the loop back to the deadline and to whileRunning even when the child
    // writes nothing.
    if (::poll(fds, 2, 20) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      char buf[4096];
      const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        sinks[i]->append(buf, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        // poll skips a negative descriptor, so the other stream can go on alone.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& f : fds)
    if (f.fd >= 0) ::close(f.fd);
  int status = 0;
  while (true) {
    // A child may close its outputs and keep running, so the wait polls until the deadline; after
    // SIGKILL it can block, as the end is certain to come.
    const pid_t done = ::waitpid(pid, &status, r.timedOut ? 0 : WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) break;
    if (done == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        r.timedOut = true;
        ::kill(pid, SIGKILL);
      } else {
        ::usleep(10000);
      }
    }
  }
  if (WIFEXITED(status)) {
    // A child that exits by itself just as the time runs out still counts as timed out, though its
    // exit code is kept.
    r.exited = !r.timedOut;
    r.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    r.signal = WTERMSIG(status);
  }
  return r;
}

std::string describe(const RunResult& r) {
  // The time out is tested first because a killed run also carries a signal: it reads "timed out",
  // not "signal 9".
  std::string s = r.timedOut ? "timed out"
                  : r.exited
                      ? "exit " + std::to_string(r.exitCode)
                      : "signal " + std::to_string(r.signal) + " (" + strsignal(r.signal) + ")";
  return s + "\n--- stdout:\n" + r.out + "--- stderr:\n" + r.err;
}

ScratchDir::ScratchDir(const std::string& tag) {
  std::string pattern = (fs::temp_directory_path() / ("topokit-" + tag + "-XXXXXX")).string();
  // mkdtemp writes the final name over the X's in the buffer, so path_ is taken from it
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  // With an error code remove_all reports a failed removal there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

HostCopy::HostCopy(Layout layout, const std::vector<std::string>& plugins)
    : dir_("host"), layout_(layout) {
  fs::create_directories(program().parent_path());
  fs::create_directories(pluginFolder());
  fs::copy_file(binDir() + "topohost", program());
  // copy_file fails on an existing target, so a plug-in named twice makes the constructor throw.
  for (const std::string& p : plugins) fs::copy_file(binDir() + p, pluginFolder() / p);
}

fs::path HostCopy::program() const {
  return layout_ == Layout::Flat ? root() / "topohost" : root() / "bin" / "topohost";
}

fs::path HostCopy::pluginFolder() const {
  return layout_ == Layout::Flat ? root() : root() / "lib" / "topokit";
}

}  // namespace topotest
