#include "app/terminal/WindowRequests.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/terminal/BusConnection.h"

namespace {
constexpr const char* ServiceName = "io.github.quorvel.Quorvel";
constexpr const char* ObjectPath = "/io/github/quorvel/Quorvel";
// A window started for a value may take a while on a loaded desktop; the bus's own wait for a
// program it starts is as long.
constexpr int CallTimeoutMilliseconds = 25000;
constexpr int StartTimeoutMilliseconds = 25000;
constexpr int StartPollMilliseconds = 20;
constexpr const char* NoWindow = "no Quorvel window is running";

int Refuse(const std::string& reason) {
  std::fprintf(stderr, "quorvel: %s\n", reason.c_str());
  return 1;
}

TBusCall WindowCall(const char* member) {
  TBusCall call;
  call.Destination = ServiceName;
  call.Path = ObjectPath;
  call.Interface = ServiceName;
  call.Member = member;
  return call;
}

bool NameHasOwner(TBusConnection& bus) {
  TBusCall call{"org.freedesktop.DBus",
                "/org/freedesktop/DBus",
                "org.freedesktop.DBus",
                "NameHasOwner",
                {TBusArgument::String(ServiceName)},
                false};
  const std::optional<TBusMessage> reply = bus.Call(call, CallTimeoutMilliseconds);
  return reply && reply->Type == 2 && reply->FirstNumber.value_or(0) != 0;
}

bool NoOwner(const TBusMessage& reply) {
  return reply.Type == 3 && (reply.ErrorName == "org.freedesktop.DBus.Error.ServiceUnknown" ||
                             reply.ErrorName == "org.freedesktop.DBus.Error.NameHasNoOwner");
}

// Where the bus cannot start the window itself (the program is not installed with its service
// file), this program starts it, on its own session, and waits until it has the name.
std::string StartWindow(TBusConnection& bus) {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "the window cannot be started";
  std::string program(path, static_cast<std::size_t>(length));
  char* arguments[] = {program.data(), nullptr};
  const pid_t child = fork();
  if (child < 0) return "the window cannot be started";
  if (child == 0) {
    setsid();
    // A window outlives the folder it was asked from, which it must not keep busy.
    if (chdir("/") != 0) _exit(127);
    const int nothing = open("/dev/null", O_RDWR);
    // The window outlives this call: it must not hold the caller's pipes open.
    if (nothing >= 0)
      for (const int stream : {0, 1, 2}) dup2(nothing, stream);
    execv(program.c_str(), arguments);
    _exit(127);
  }
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(StartTimeoutMilliseconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (NameHasOwner(bus)) return {};
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return "the window could not be started";
    std::this_thread::sleep_for(std::chrono::milliseconds(StartPollMilliseconds));
  }
  return "the window did not start in time";
}
}  // namespace

namespace {
// The reply to the call, starting the window first when the bus cannot.
std::optional<TBusMessage> CallStarting(TBusConnection& bus, const TBusCall& call,
                                        std::string& problem) {
  std::optional<TBusMessage> reply = bus.Call(call, CallTimeoutMilliseconds);
  if (reply && NoOwner(*reply)) {
    problem = StartWindow(bus);
    if (!problem.empty()) return std::nullopt;
    reply = bus.Call(call, CallTimeoutMilliseconds);
  }
  if (!reply) problem = bus.Problem();
  return reply;
}
}  // namespace

int SendToWindow(const std::string& text, int width, bool isSigned) {
  TBusConnection bus;
  if (!bus.Open()) return Refuse(bus.Problem());
  std::string problem;
  if (isSigned) {
    TBusCall sign = WindowCall("SetSigned");
    sign.Arguments = {TBusArgument::Boolean(true)};
    const std::optional<TBusMessage> reply = CallStarting(bus, sign, problem);
    if (!reply) return Refuse(problem);
    if (reply->Type == 3) return Refuse(reply->FirstText.value_or(reply->ErrorName));
  }
  TBusCall call = WindowCall("SetValue");
  call.Arguments = {TBusArgument::String(text), TBusArgument::Integer(width)};
  const std::optional<TBusMessage> reply = CallStarting(bus, call, problem);
  if (!reply) return Refuse(problem);
  if (reply->Type == 3) return Refuse(reply->FirstText.value_or(reply->ErrorName));
  return 0;
}

int GetFromWindow() {
  TBusConnection bus;
  if (!bus.Open()) return Refuse(NoWindow);
  TBusCall call = WindowCall("Value");
  call.NoAutoStart = true;
  const std::optional<TBusMessage> reply = bus.Call(call, CallTimeoutMilliseconds);
  if (!reply || NoOwner(*reply)) return Refuse(NoWindow);
  if (reply->Type == 3 || !reply->FirstText)
    return Refuse(reply->FirstText.value_or(reply->ErrorName));
  std::printf("%s\n", reply->FirstText->c_str());
  return 0;
}
