// SPDX-License-Identifier: GPL-3.0-or-later
// Quasset at rest: started on a virtual X server of its own (1600 x 1000)
// with a window manager, on the simulated scanner in a throw-away home, the
// calibration reminder answered with Later and its four windows up; then
// nothing happens for ten seconds. Reported: the CPU time the program used
// over those seconds, all its threads (user and system), as a share of one
// core, and each thread that used any.
#include <testsupport/OwnFolders.h>
#include <xdesktop/XDesktop.h>

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kScreen = "1600x1000x24";
constexpr double kRestSeconds = 10;
// The reminder's Later button, in its content (its layout, item 5).
constexpr int kLaterH = 250, kLaterV = 125;
constexpr const char* kWindows[] = {"Preview", "Settings", "Information", "Scan Jobs"};

// The nanoseconds a thread has run on a processor (the first field of its
// schedstat: clock ticks of 10 ms could not tell 1 % of a core from 1.3).
long long RunNanoseconds(const std::filesystem::path& task) {
  std::ifstream in(task / "schedstat");
  long long ns = -1;
  in >> ns;
  return in ? ns : -1;
}

// Each thread's name and time run, by thread id.
std::map<std::string, std::pair<std::string, long long>> ThreadTimes(pid_t pid) {
  std::map<std::string, std::pair<std::string, long long>> threads;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    std::getline(comm, name);
    const long long ns = RunNanoseconds(entry.path());
    if (ns >= 0) threads[entry.path().filename().string()] = {name, ns};
  }
  return threads;
}

void BM_QuassetAtRest(benchmark::State& state) {
  // The window manager and Quasset in a throw-away home: HOME and every XDG
  // folder below a temporary folder, removed with all they wrote in it.
  const testsupport::OwnFolders home;
  const std::string root = std::getenv("HOME");
  std::filesystem::create_directories(root + "/Documents");
  unsetenv("SUITE_HOME");
  setenv("SUITE_USB", "simulated", 1);
  setenv("SUITE_SIM_ORIGINAL", "chart", 1);
  const pid_t manager = xdesktop::StartWindowManager();
  if (manager < 0) {
    state.SkipWithError("the window manager did not start");
    return;
  }
  xdesktop::Child quasset = xdesktop::StartOnDesktop({QUASSET_PROGRAM}, root + "/quasset.log");
  const auto end = [&] {
    if (xdesktop::Running(quasset)) kill(quasset.pid, SIGKILL);
    xdesktop::Finish(quasset);
    xdesktop::StopWindowManager(manager);
  };
  const xdesktop::DesktopWindow reminder = xdesktop::WaitForWindow("Calibration", 120, quasset);
  if (!reminder.Found()) {
    end();
    state.SkipWithError("the calibration reminder never came");
    return;
  }
  reminder.Click(kLaterH, kLaterV);
  for (const char* title : kWindows) {
    if (!xdesktop::WaitForWindow(title, 60, quasset).Found()) {
      end();
      state.SkipWithError((std::string("no window ") + title).c_str());
      return;
    }
  }
  // The windows drawn, placed and settled; the pointer rests where it is.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  double share = 0;
  std::fprintf(stderr, "Quasset (process %d) has its windows up and rests\n", int(quasset.pid));
  for (auto _ : state) {
    const auto before = ThreadTimes(quasset.pid);
    const auto from = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(kRestSeconds));
    const auto after = ThreadTimes(quasset.pid);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    state.SetIterationTime(seconds);
    long long used = 0;
    for (const auto& [id, now] : after) {
      const auto it = before.find(id);
      const long long ns = now.second - (it == before.end() ? 0 : it->second.second);
      used += ns;
      if (ns > 0) std::fprintf(stderr, "  thread %s (%s): %.1f ms\n", id.c_str(), now.first.c_str(), ns / 1e6);
    }
    share = double(used) / 1e9 / seconds;
    std::fprintf(stderr, "Quasset at rest: %.1f ms in %.1f s, %.2f %% of a core\n", used / 1e6, seconds, 100 * share);
  }
  state.counters["core_percent"] = 100 * share;
  end();
}

BENCHMARK(BM_QuassetAtRest)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

// Runs itself again on a virtual X server of its own first.
int main(int argc, char** argv) {
  if (!std::getenv("REST_BENCH_ON_XVFB")) {
    setenv("REST_BENCH_ON_XVFB", "1", 1);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<char*> args = {const_cast<char*>("sh"), const_cast<char*>(ON_XVFB_SCRIPT),
                               const_cast<char*>(kScreen), self.data()};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("sh", args.data());
    std::perror("sh");
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
