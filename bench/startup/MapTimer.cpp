#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

// Usage: quorvel_map_timer PROGRAM [ARGUMENTS...]
// Starts the program on $DISPLAY and prints "<milliseconds> <kilobytes> <peak kilobytes>": the
// time from exec until the first top-level window is mapped, and the program's resident memory
// two seconds later and the most it had until then. The program is then ended. Without a window
// manager the top-level windows are the root's children, so the root's structure notices tell the
// moment of mapping.
namespace {
// A "VmRSS:" or "VmHWM:" line of the process's status.
long StatusKilobytes(pid_t pid, const std::string& key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
  return -1;
}
}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[1], argv + 1);
    std::_Exit(127);
  }
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) break;
  }
  const auto mapped = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const long kilobytes = StatusKilobytes(pid, "VmRSS:");
  const long peakKilobytes = StatusKilobytes(pid, "VmHWM:");
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  std::printf("%.2f %ld %ld\n", std::chrono::duration<double, std::milli>(mapped - start).count(),
              kilobytes, peakKilobytes);
  return 0;
}
