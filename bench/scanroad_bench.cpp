// SPDX-License-Identifier: GPL-3.0-or-later
// The whole road of a final scan, engine to file: capiscan scans the
// simulated scanner through the command API into a TIFF file, in a process of
// its own, for 8- and 16-bit colour at 1200 and 2400 dpi and 8-bit CMYK
// (converted through the exact colour transform) at 1200 dpi, A4, with the
// samples stored plain and LZW-packed. Reported per scan: raw image MB/s
// (the image's bytes over the wall time), CPU seconds per MB (all threads,
// user and system), the peak resident size and how far it rose above the
// program's idle size (the same scan of a frame a tenth of an inch square).
//
// Runs capiscan beside this program in the build's stage, in a throw-away
// home (HOME and every XDG folder below a temporary folder), where the files
// go too; the folder is removed at the end with all the runs wrote in it.
#include <benchmark/benchmark.h>
#include <testsupport/OwnFolders.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A4 in thousandths of an inch.
constexpr const char* kA4 = "8268,11693";
constexpr double kMB = 1e6;

struct Run {
  bool ok = false;
  double wall = 0, cpu = 0;  // seconds
  double peakMB = 0;
  double rawBytes = 0;
  int bitsPerPixel = 0;
};

// The home's folder, made on first use.
const std::string& HomeFolder() {
  static const testsupport::OwnFolders home;
  static const std::string folder = std::getenv("HOME");
  return folder;
}

// One capiscan run; its figures from its own resource usage.
Run Scan(const char* type, int depth, int dpi, const char* frame, bool compressed) {
  Run run;
  const std::string home = HomeFolder();
  const std::string program = fs::canonical("/proc/self/exe").parent_path() / "capiscan";
  const std::string out = home + "/scan.tif";
  std::vector<std::string> args = {program, "--type", type, "--depth", std::to_string(depth), "--resolution",
                                   std::to_string(dpi), "--frame", frame};
  if (!compressed) args.push_back("--uncompressed");
  args.push_back(out);
  int pipeFds[2];
  if (home.empty() || pipe(pipeFds) != 0) return run;
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeFds[1], 1);
    close(pipeFds[0]);
    // Its progress line would bury the figures.
    if (const int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, 2);
    unsetenv("SUITE_HOME");
    setenv("SUITE_USB", "simulated", 1);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(n));
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return run;
  run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  run.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  run.peakMB = double(usage.ru_maxrss) * 1024 / kMB;
  int width = 0, height = 0, bits = 0;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           std::sscanf(said.c_str(), "Scanned %d x %d pixels, %d bits", &width, &height, &bits) == 3;
  run.rawBytes = double(width) * height * bits / 8;
  run.bitsPerPixel = bits;
  std::error_code ec;
  fs::remove(out, ec);
  return run;
}

double IdlePeakMB() {
  static const double idle = Scan("color", 8, 100, "100,100", true).peakMB;
  return idle;
}

// Arguments: bits per sample, dpi, compressed (0 or 1).
void BM_ScanRoad(benchmark::State& state, const char* type) {
  const int depth = int(state.range(0)), dpi = int(state.range(1));
  const bool compressed = state.range(2) != 0;
  const double idle = IdlePeakMB();
  Run last;
  double bytes = 0;
  for (auto _ : state) {
    last = Scan(type, depth, dpi, kA4, compressed);
    if (!last.ok) {
      state.SkipWithError("capiscan failed");
      return;
    }
    state.SetIterationTime(last.wall);
    bytes += last.rawBytes;
  }
  state.SetBytesProcessed(std::int64_t(bytes));
  state.counters["raw_MBps"] = last.rawBytes / kMB / last.wall;
  state.counters["cpu_s_per_MB"] = last.cpu / (last.rawBytes / kMB);
  state.counters["peak_MB"] = last.peakMB;
  state.counters["above_idle_MB"] = last.peakMB - idle;
  state.counters["raw_MB"] = last.rawBytes / kMB;
  state.SetLabel(std::string(compressed ? "LZW" : "plain") + ", " + std::to_string(last.bitsPerPixel) + "-bit " + type + ", A4 at " +
                 std::to_string(dpi) + " dpi");
}
BENCHMARK_CAPTURE(BM_ScanRoad, color, "color")
    ->ArgNames({"bits", "dpi", "lzw"})
    ->ArgsProduct({{8, 16}, {1200, 2400}, {0, 1}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
// The command API offers CMYK at 8 bits a sample only.
BENCHMARK_CAPTURE(BM_ScanRoad, cmyk, "cmyk")
    ->ArgNames({"bits", "dpi", "lzw"})
    ->ArgsProduct({{8}, {1200}, {0, 1}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
