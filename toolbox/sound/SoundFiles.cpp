// SPDX-License-Identifier: GPL-3.0-or-later
// Sound files played to their end: recorded headless, played on the desktop
// through libcanberra, or handed to an output a test installed. The caller
// waits yielding to the cooperative threads until the sound has finished.

#include <toolbox/Display.h>
#include <toolbox/Sound.h>
#include <toolbox/Threads.h>
#include <toolbox/UITestDriver.h>

#include <canberra.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

std::atomic<const TBSoundOutput*> gOutput{nullptr};

std::string LeafOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ---- Headless: the recorder ---------------------------------------------------------

OSErr RecordStart(const char* path, void*) {
  TBUITestRecordEffect(kTBEffectSound, 0, LeafOf(path));
  return noErr;
}
bool RecordPlaying(void*) { return false; }
OSErr RecordFinished(void*) { return noErr; }
constexpr TBSoundOutput kRecorder{RecordStart, RecordPlaying, RecordFinished, nullptr};

// ---- The desktop: libcanberra ---------------------------------------------------------

// The file is known to exist before it is handed over, so a service that
// finds nothing found no device to play on.
OSErr ErrorOf(int caError) {
  switch (caError) {
    case CA_SUCCESS: return noErr;
    case CA_ERROR_NOTSUPPORTED:
    case CA_ERROR_CORRUPT: return badFileFormat;
    case CA_ERROR_NOTFOUND:
    case CA_ERROR_NODRIVER:
    case CA_ERROR_NOTAVAILABLE:
    case CA_ERROR_DISABLED:
    case CA_ERROR_FORKED: return noHardwareErr;
    default: return ioErr;
  }
}

// One context for the process, made at the first sound; libcanberra guards
// it with its own lock. One sound plays at a time, as the caller waits.
struct Canberra {
  std::mutex lock;
  ca_context* context = nullptr;
  std::atomic<bool> playing{false};
  std::atomic<int> result{CA_SUCCESS};
};

Canberra& C() {
  static Canberra c;
  return c;
}

void CanberraDone(ca_context*, uint32_t, int error, void*) {
  C().result = error == CA_ERROR_CANCELED ? CA_SUCCESS : error;
  C().playing = false;
}

OSErr CanberraStart(const char* path, void*) {
  Canberra& c = C();
  std::lock_guard<std::mutex> guard(c.lock);
  if (!c.context) {
    if (int err = ca_context_create(&c.context); err != CA_SUCCESS) return ErrorOf(err);
    ca_context_change_props(c.context, CA_PROP_APPLICATION_NAME, "Scanner suite", nullptr);
  }
  ca_proplist* props = nullptr;
  if (int err = ca_proplist_create(&props); err != CA_SUCCESS) return ErrorOf(err);
  const std::string leaf = LeafOf(path);
  const std::string name = leaf.substr(0, leaf.rfind('.'));
  ca_proplist_sets(props, CA_PROP_MEDIA_FILENAME, path);
  ca_proplist_sets(props, CA_PROP_EVENT_ID, name.c_str());
  ca_proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
  c.result = CA_SUCCESS;
  c.playing = true;
  const int err = ca_context_play_full(c.context, 1, props, CanberraDone, nullptr);
  ca_proplist_destroy(props);
  if (err != CA_SUCCESS) c.playing = false;
  return ErrorOf(err);
}
bool CanberraPlaying(void*) { return C().playing; }
OSErr CanberraFinished(void*) { return ErrorOf(C().result); }
constexpr TBSoundOutput kCanberra{CanberraStart, CanberraPlaying, CanberraFinished, nullptr};

const TBSoundOutput& Output() {
  if (const TBSoundOutput* installed = gOutput.load()) return *installed;
  return TBGetDisplay() == kTBDisplayDesktop ? kCanberra : kRecorder;
}

}  // namespace

OSErr TBPlaySoundFile(const FSSpec* file) {
  if (!file) return paramErr;
  std::string path;
  if (FSSpecToPath(file, &path) != noErr) return fnfErr;
  struct stat st {};
  if (TBStatItem(path.c_str(), true, &st) != noErr || !S_ISREG(st.st_mode)) return fnfErr;
  const TBSoundOutput& out = Output();
  if (OSErr err = out.start(path.c_str(), out.refCon); err != noErr) return err;
  while (out.playing(out.refCon)) {
    if (TBOtherThreadsReady()) {
      YieldToAnyThread();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  return out.finished(out.refCon);
}

void TBSetSoundOutput(const TBSoundOutput* output) { gOutput.store(output); }
