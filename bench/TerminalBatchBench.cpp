#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <string>

namespace {

// Expressions as a script feeds them, one in a hundred without a result.
class TGeneratedBatch {
 public:
  explicit TGeneratedBatch(long lines) : Lines(lines) {
    Path = Folder_.filePath(QStringLiteral("batch.txt")).toStdString();
    std::ofstream out(Path);
    const char* expressions[] = {"x + 1",       "x << 3 | 0xF0", "rol(x, 5) ^ 0x5A5A",
                                 "x[15:8] * 3", "sext(x, 12)",   "~x & 0xFFFF0000"};
    for (long line = 0; line < lines; ++line)
      out << (line % 100 == 99 ? "x / 0" : expressions[line % 6]) << '\n';
  }

  long Lines;
  std::string Path;

 private:
  QTemporaryDir Folder_;
};

struct TBatchRun {
  double Seconds = 0;
  long PeakKilobytes = 0;
  bool Ended = false;
};

// The high-water mark of the process's resident size, in kB; 0 once it is gone.
long PeakKilobytesOf(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// The real program on the batch, its answers thrown away, timed from start to end. Its peak
// resident size is read from the system while it runs: the account that a wait gives would
// also count the copy of this process that the fork made before the program replaced it.
TBatchRun RunProgram(const TGeneratedBatch& batch) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int input = open(batch.Path.c_str(), O_RDONLY);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(input, STDIN_FILENO);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execl(QUORVEL_PROGRAM, QUORVEL_PROGRAM, "--eval", "-", "--width", "32", "--value", "0xDEADBEEF",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  TBatchRun run;
  if (child < 0) return run;
  int status = 0;
  pid_t ended = 0;
  while ((ended = waitpid(child, &status, WNOHANG)) == 0) {
    // The mark only rises; the last reading before the end is the peak.
    if (const long peak = PeakKilobytesOf(child); peak > 0) run.PeakKilobytes = peak;
    usleep(5000);
  }
  if (ended != child) return run;
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Some lines fail on purpose: exit status 1 is the batch's right end.
  run.Ended = WIFEXITED(status) && WEXITSTATUS(status) == 1;
  return run;
}

// A million lines through `quorvel --eval -`: lines per second, the peak resident size, and
// how much more that is than for a tenth of the lines (constant memory: nothing).
void TerminalBatch(benchmark::State& state) {
  static const TGeneratedBatch small(100000);
  static const TGeneratedBatch large(1000000);
  TBatchRun smallRun;
  TBatchRun largeRun;
  for (auto _ : state) {
    smallRun = RunProgram(small);
    largeRun = RunProgram(large);
    if (!smallRun.Ended || !largeRun.Ended) state.SkipWithError("the program did not end well");
    state.SetIterationTime(largeRun.Seconds);
  }
  state.counters["lines_per_second"] = static_cast<double>(large.Lines) / largeRun.Seconds;
  state.counters["peak_MB"] = static_cast<double>(largeRun.PeakKilobytes) / 1024;
  state.counters["peak_MB_above_a_tenth"] =
      static_cast<double>(largeRun.PeakKilobytes - smallRun.PeakKilobytes) / 1024;
}
BENCHMARK(TerminalBatch)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
