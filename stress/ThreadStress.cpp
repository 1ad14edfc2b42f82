// SPDX-License-Identifier: GPL-3.0-or-later
// thread_stress: the toolbox's thread-safe paths under load from several
// real threads at once, with the answers checked at the end:
//   - handles made, grown, locked, looked up by ID and disposed of by
//     preemptive tasks;
//   - Carbon and classic events posted by tasks while the main thread waits
//     for them and takes them (also through a tracking loop), mouse events
//     moving the input state that the posters read;
//   - the program told by several tasks at once to quit without asking:
//     one Quit command each, taken by the main thread;
//   - MP queues, semaphores and critical regions contended by producers and
//     consumers;
//   - colour transforms evaluated by several tasks at once, each on its own
//     band: a matrix/shaper pair (the colour layer's own tables), pairs
//     LittleCMS evaluates and the exact evaluation, which shares each band's
//     rows out over threads of its own, all first evaluated by the tasks
//     together (so their engines are built under contention), every band
//     checked against the same band converted on one thread;
//   - bands converted in row slices on threads of their own
//     (CM_ContinueInSlices), by several tasks through one transform;
//   - TIFF images written by several tasks at once, each through a strip
//     writer whose threads pack the strips (LZW) and write them in turn,
//     read back and compared.
// The test command runs it under AddressSanitizer and, in a build of its
// own, under ThreadSanitizer, which reports any unguarded access.

#include <pixelmill/ColorManagement.h>
#include <pixelmill/ImageBuf.h>
#include <profilegen/ProfileGen.h>
#include <toolbox/CMS.h>
#include <toolbox/CarbonEvents.h>
#include <toolbox/ColorSync.h>
#include <toolbox/DeviceWaits.h>
#include <toolbox/Events.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Multiprocessing.h>
#include <toolbox/Time.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "StripWriter.h"
#include "TIFFStream.h"

namespace {

constexpr int kTasks = 4;
constexpr int kRounds = 300;
constexpr UInt32 kStressClass = FourCC("strs");

int gFailures = 0;

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "thread_stress: %s\n", what);
  ++gFailures;
}

// Starts `count` tasks running entry(param) and waits for them all.
void RunTasks(TaskProc entry, void* param, int count = kTasks) {
  MPQueueID ended = nullptr;
  MPCreateQueue(&ended);
  for (int i = 0; i < count; ++i) {
    MPTaskID task = nullptr;
    if (MPCreateTask(entry, param, 0, ended, nullptr, nullptr, 0, &task) != noErr) Check(false, "no task");
  }
  for (int i = 0; i < count; ++i) MPWaitOnQueue(ended, nullptr, nullptr, nullptr, kDurationForever);
  MPDeleteQueue(ended);
}

// ---- Handles ----------------------------------------------------------------

std::atomic<int> gHandleErrors{0};

OSStatus Handles(void*) {
  for (int round = 0; round < kRounds; ++round) {
    Handle h = NewHandle(16 + round % 64);
    if (!h) {
      ++gHandleErrors;
      continue;
    }
    const UInt32 id = HandleToID(h);
    SetHandleSize(h, 256 + round);
    HLock(h);
    (*h)[0] = char(round);
    HUnlock(h);
    Handle copy = h;
    if (HandToHand(&copy) != noErr || GetHandleSize(copy) != GetHandleSize(h) || (*copy)[0] != char(round))
      ++gHandleErrors;
    if (IDToHandle(id) != h || !IsHandleValid(h)) ++gHandleErrors;
    DisposeHandle(copy);
    DisposeHandle(h);
    if (IsHandleValid(h)) ++gHandleErrors;
  }
  return noErr;
}

// ---- Events -----------------------------------------------------------------

OSStatus PostEvents(void*) {
  for (int round = 0; round < kRounds; ++round) {
    EventRef e = nullptr;
    const bool mouse = round % 2 == 0;
    CreateEvent(nullptr, mouse ? kEventClassMouse : kStressClass, mouse ? UInt32(kEventMouseMoved) : 1, 0,
                kEventAttributeNone, &e);
    const Point where{SInt16(round), SInt16(-round)};
    SetEventParameter(e, kEventParamMouseLocation, typeQDPoint, sizeof where, &where);
    PostEventToQueue(GetMainEventQueue(), e, kEventPriorityStandard);
    ReleaseEvent(e);
    // The classic post reads the input state the main thread moves; a full
    // queue refuses it until the main thread has taken some.
    while (PostEvent(diskEvt, static_cast<unsigned long>(round)) == queueFull) std::this_thread::yield();
  }
  return noErr;
}

struct Posting {
  std::atomic<int> running{0};
};

OSStatus PostThenEnd(void* p) {
  PostEvents(nullptr);
  static_cast<Posting*>(p)->running--;
  return noErr;
}

// The main thread waits for events while tasks post them; every event
// posted is taken once.
void EventsWhileWaiting() {
  constexpr int kExpected = kTasks * kRounds * 2;
  Posting posting;
  posting.running = kTasks;
  MPQueueID ended = nullptr;
  MPCreateQueue(&ended);
  for (int i = 0; i < kTasks; ++i) {
    MPTaskID task = nullptr;
    MPCreateTask(PostThenEnd, &posting, 0, ended, nullptr, nullptr, 0, &task);
  }
  int taken = 0;
  for (int turn = 0; taken < kExpected; ++turn) {
    // A tracking step takes the next mouse event as a drag would, moving
    // the input state while the posters read it.
    if (turn % 3 == 0) {
      Point where;
      MouseTrackingResult result = 0;
      TrackMouseLocation(nullptr, &where, &result);
      if (result == kMouseTrackingMouseMoved) ++taken;
      continue;
    }
    EventRef e = nullptr;
    if (ReceiveNextEvent(0, nullptr, 5.0, true, &e) != noErr) break;
    ++taken;
    ReleaseEvent(e);
  }
  for (int i = 0; i < kTasks; ++i) MPWaitOnQueue(ended, nullptr, nullptr, nullptr, kDurationForever);
  MPDeleteQueue(ended);
  if (taken != kExpected) std::fprintf(stderr, "thread_stress: %d of %d events taken\n", taken, kExpected);
  Check(taken == kExpected, "events were lost or the wait gave up");
  Check(GetNumEventsInQueue(GetMainEventQueue()) == 0, "events left in the queue");
}

OSStatus QuitWithoutAsking(void*) {
  TBQuitWithoutAsking();
  return noErr;
}

// Several tasks at once tell the program to quit without asking; the main
// thread then takes and dispatches what came: a Quit command from each (no
// modal window is open, so none comes again), the device waits ended.
void QuitsFromTasks() {
  RunTasks(QuitWithoutAsking, nullptr);
  int quits = 0;
  EventRef e = nullptr;
  while (ReceiveNextEvent(0, nullptr, kEventDurationNoWait, true, &e) == noErr) {
    HICommand command{};
    if (GetEventClass(e) == kEventClassCommand &&
        GetEventParameter(e, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command) ==
            noErr &&
        command.commandID == kHICommandQuit)
      ++quits;
    SendEventToEventTarget(e, GetEventDispatcherTarget());
    ReleaseEvent(e);
  }
  if (quits != kTasks) std::fprintf(stderr, "thread_stress: %d of %d quits taken\n", quits, kTasks);
  Check(quits == kTasks, "quit commands were lost or doubled");
  Check(TBDeviceWaitsEnded(), "the device waits did not end");
}

// ---- MP queues, semaphores, critical regions ----------------------------------

struct Exchange {
  MPQueueID queue = nullptr;
  MPSemaphoreID slots = nullptr;
  MPCriticalRegionID region = nullptr;
  long sum = 0;  // guarded by region
  std::atomic<long> received{0};
};

OSStatus Produce(void* p) {
  auto* x = static_cast<Exchange*>(p);
  for (int i = 1; i <= kRounds; ++i) {
    MPWaitOnSemaphore(x->slots, kDurationForever);
    MPNotifyQueue(x->queue, reinterpret_cast<void*>(std::intptr_t(i)), nullptr, nullptr);
  }
  return noErr;
}

OSStatus Consume(void* p) {
  auto* x = static_cast<Exchange*>(p);
  for (int i = 0; i < kRounds; ++i) {
    void* value = nullptr;
    if (MPWaitOnQueue(x->queue, &value, nullptr, nullptr, kDurationForever) != noErr) return -1;
    MPSignalSemaphore(x->slots);
    MPEnterCriticalRegion(x->region, kDurationForever);
    x->sum += long(reinterpret_cast<std::intptr_t>(value));
    MPExitCriticalRegion(x->region);
    ++x->received;
  }
  return noErr;
}

OSStatus ProduceOrConsume(void* p) {
  static std::atomic<int> next{0};
  return next++ % 2 == 0 ? Produce(p) : Consume(p);
}

void QueuesUnderContention() {
  Exchange x;
  MPCreateQueue(&x.queue);
  MPCreateSemaphore(8, 8, &x.slots);
  MPCreateCriticalRegion(&x.region);
  RunTasks(ProduceOrConsume, &x, 2 * kTasks);
  Check(x.received == long(kTasks) * kRounds, "notices were lost");
  Check(x.sum == long(kTasks) * kRounds * (kRounds + 1) / 2, "notices were changed");
  MPDeleteCriticalRegion(x.region);
  MPDeleteSemaphore(x.slots);
  MPDeleteQueue(x.queue);
}

// ---- Colour transforms --------------------------------------------------------

constexpr SInt32 kBandColumns = 257, kBandRows = 8;

struct Bands {
  SpXform_t xform = 0;
  SInt32 inType, outType;
  int inBytes, outBytes, outChannels;
  SInt32 rows = kBandRows;
  bool exact = false;
  std::vector<unsigned char> input;
  std::vector<unsigned char> want;  // converted on one thread
  std::atomic<int> mismatches{0};
};

SpPixelLayout_t Layout(SInt32 type, int bytes, int channels, unsigned char* base, SInt32 rows = kBandRows) {
  SpPixelLayout_t l{};
  l.sampleType = type;
  l.columns = kBandColumns;
  l.rows = rows;
  l.colStep = channels * bytes;
  l.rowStep = l.colStep * kBandColumns;
  l.channels = channels;
  for (int c = 0; c < channels; ++c) l.base[c] = base + c * bytes;
  return l;
}

bool Convert(Bands& b, std::vector<unsigned char>& out) {
  out.assign(std::size_t(kBandColumns) * std::size_t(b.rows) * std::size_t(b.outChannels * b.outBytes), 0);
  const SpPixelLayout_t src = Layout(b.inType, b.inBytes, 3, b.input.data(), b.rows);
  const SpPixelLayout_t dst = Layout(b.outType, b.outBytes, b.outChannels, out.data(), b.rows);
  return (b.exact ? SpEvaluateExact(b.xform, &src, &dst) : SpEvaluate(b.xform, &src, &dst)) == SpStatSuccess;
}

OSStatus ConvertBands(void* p) {
  auto* b = static_cast<Bands*>(p);
  std::vector<unsigned char> out;
  for (int round = 0; round < kRounds / 10; ++round)
    if (!Convert(*b, out) || (!b->want.empty() && out != b->want)) ++b->mismatches;
  return noErr;
}

// A profile folder below a temporary home holding the installed profiles.
bool InstallProfiles(SpFileProps_t& folder) {
  std::string made = (std::filesystem::temp_directory_path() / "thread_stress.XXXXXX").string();
  const char* root = mkdtemp(made.data());
  if (!root || setenv("SUITE_HOME", root, 1) != 0) return false;
  const std::string dir = std::string(root) + "/System/Library/ColorSync/Profiles/";
  std::error_code failed;
  if (!std::filesystem::create_directories(dir, failed)) return false;
  for (const profilegen::NamedProfile& p : profilegen::InstalledProfiles())
    if (!profilegen::WriteProfileFile(dir + p.name, p.bytes)) return false;
  std::memset(&folder, 0, sizeof folder);
  return FindFolder(kOnSystemDisk, kColorSyncProfilesFolderType, kDontCreateFolder, &folder.vRefNum,
                    &folder.dirID) == noErr;
}

void RemoveProfiles() {
  if (const char* root = std::getenv("SUITE_HOME")) std::filesystem::remove_all(root);
}

// `from` read as a source into `to` read as a destination.
SpXform_t Pair(SpCallerId_t caller, const SpFileProps_t& folder, const char* from, const char* to) {
  SpProfile_t profiles[2] = {0, 0};
  SpXform_t sides[2] = {0, 0}, pair = 0;
  if (SpProfileLoadProfile(caller, from, &folder, &profiles[0]) == SpStatSuccess &&
      SpProfileLoadProfile(caller, to, &folder, &profiles[1]) == SpStatSuccess &&
      SpXformGet(profiles[0], 1, SpDirectionSource, &sides[0]) == SpStatSuccess &&
      SpXformGet(profiles[1], 1, SpDirectionDest, &sides[1]) == SpStatSuccess)
    SpCombineXforms(2, sides, &pair, nullptr);
  for (SpXform_t& x : sides)
    if (x) SpXformFree(&x);
  for (SpProfile_t& p : profiles)
    if (p) SpProfileFree(&p);
  return pair;
}

// Tasks convert through one transform with a tone table set each: the
// transform keeps fewer folded copies than there are sets, so the tasks
// fold, share and replace copies while the others read theirs.
struct TonedBands {
  SpXform_t xform = 0;
  std::vector<unsigned char> input;
  std::vector<UInt16> tables[kTasks];         // one 65536-entry table a set, for every channel
  std::vector<unsigned char> want[kTasks];    // converted on one thread
  std::atomic<int> next{0}, mismatches{0};
};

bool ConvertToned(TonedBands& b, int set, std::vector<unsigned char>& out) {
  out.assign(std::size_t(kBandColumns) * kBandRows * 3, 0);
  const SpPixelLayout_t src = Layout(SpSampleType16, 2, 3, b.input.data());
  const SpPixelLayout_t dst = Layout(SpSampleType8, 1, 3, out.data());
  const UInt16* tone[3] = {b.tables[set].data(), b.tables[set].data(), b.tables[set].data()};
  return SpEvaluateToned(b.xform, &src, &dst, tone, 65536) == SpStatSuccess;
}

OSStatus ConvertTonedBands(void* p) {
  auto* b = static_cast<TonedBands*>(p);
  const int set = b->next++ % kTasks;
  std::vector<unsigned char> out;
  for (int round = 0; round < kRounds / 10; ++round)
    if (!ConvertToned(*b, set, out) || out != b->want[set]) ++b->mismatches;
  return noErr;
}

void TonedTransformsTogether(SpCallerId_t caller, const SpFileProps_t& folder) {
  TonedBands b;
  b.input.resize(std::size_t(kBandColumns) * kBandRows * 3 * 2);
  for (std::size_t i = 0; i < b.input.size(); ++i) b.input[i] = static_cast<unsigned char>(i * 53 + i / 5);
  for (int set = 0; set < kTasks; ++set) {
    b.tables[set].resize(65536);
    for (std::size_t v = 0; v < 65536; ++v) b.tables[set][v] = UInt16(65535 - (v * std::size_t(set + 1)) % 65536);
  }
  b.xform = Pair(caller, folder, "VG35RK.PF", "OutputRGB.PF");
  Check(b.xform != 0, "no colour transform for the tone tables");
  if (!b.xform) return;
  for (int set = 0; set < kTasks; ++set)
    Check(ConvertToned(b, set, b.want[set]), "a toned conversion failed on one thread");
  RunTasks(ConvertTonedBands, &b);
  Check(b.mismatches == 0, "a toned conversion differed under tasks");
  SpXformFree(&b.xform);
}

// ---- Bands in row slices --------------------------------------------------------

// 768 KB of source: as many slices as the function takes on this machine.
constexpr SInt32 kSlicedColumns = 1024, kSlicedRows = 256;

struct SlicedBands {
  CMXformRef xform = 0;
  SInt16 outDepth = 0, outFormat = 0;
  IMAGEBUF* input = nullptr;
  IMAGEBUF* want = nullptr;  // converted whole, on one thread
  std::atomic<int> mismatches{0};
};

bool SamePixels(const IMAGEBUF* a, const IMAGEBUF* b) {
  const Size row = IP2_Pixels2Bytes(a->depth, a->format, 1, a->width);
  for (SInt32 y = 0; y < a->height; ++y)
    if (std::memcmp(a->planes[0] + Size(y) * a->rowBytes, b->planes[0] + Size(y) * b->rowBytes, std::size_t(row)))
      return false;
  return true;
}

OSStatus ConvertSlices(void* p) {
  auto* b = static_cast<SlicedBands*>(p);
  for (int round = 0; round < kRounds / 30; ++round) {
    IMAGEBUF* out = NewImageBuf(b->outDepth, b->outFormat, kRowBytesRequest4, kSlicedColumns, kSlicedRows);
    if (!out || CM_ContinueInSlices(b->xform, b->input, out) != 0 || !SamePixels(out, b->want)) ++b->mismatches;
    if (out) DisposImageBuf(out);
  }
  return noErr;
}

// Scanner RGB to the display (the colour layer's tables) and to CMYK
// (LittleCMS's table), through the colour-management layer.
void SlicedBandsTogether() {
  SInt16 volume;
  SInt32 dir;
  FSSpec folder, scanner, display, cmyk;
  static const unsigned char here[1] = {0};
  auto name = [](const char* p) { return reinterpret_cast<const unsigned char*>(p); };
  if (CMGetColorSyncFolderSpec(kOnSystemDisk, kDontCreateFolder, &volume, &dir) != noErr ||
      FSMakeFSSpec(volume, dir, here, &folder) != noErr || CM_Initialize(&folder) != 1 ||
      FSMakeFSSpec(volume, dir, name("\x09VG35RK.PF"), &scanner) != noErr ||
      FSMakeFSSpec(volume, dir, name("\x0A" "Display.PF"), &display) != noErr ||
      FSMakeFSSpec(volume, dir, name("\x0D" "OutputCMYK.PF"), &cmyk) != noErr) {
    Check(false, "no colour management for the sliced bands");
    return;
  }
  const struct {
    bool toCMYK;
    SInt16 depth, format;
  } kinds[] = {{false, 24, kIBFormatcrgb}, {true, 32, 7}};
  for (const auto& k : kinds) {
    SlicedBands b;
    b.outDepth = k.depth, b.outFormat = k.format;
    b.xform = k.toCMYK ? CM_GetXform(&scanner, nullptr, nullptr, &cmyk, nullptr, kCMScannerToCMYKOutput)
                       : CM_GetXform(&scanner, &display, nullptr, nullptr, nullptr, kCMScannerToDisplay);
    b.input = NewImageBuf(24, kIBFormatcrgb, kRowBytesRequest4, kSlicedColumns, kSlicedRows);
    b.want = NewImageBuf(k.depth, k.format, kRowBytesRequest4, kSlicedColumns, kSlicedRows);
    Check(b.xform > 0 && b.input && b.want, "no transform or band for the sliced bands");
    if (b.xform > 0 && b.input && b.want) {
      for (Size i = 0; i < Size(b.input->rowBytes) * kSlicedRows; ++i) b.input->planes[0][i] = char(i * 29 + i / 11);
      Check(CM_Continue(b.xform, b.input, b.want) == 0, "a band failed on one thread");
      RunTasks(ConvertSlices, &b);
      Check(b.mismatches == 0, "a band converted in slices differed from the whole");
    }
    if (b.xform > 0) CM_DisposeXform(&b.xform);
    if (b.input) DisposImageBuf(b.input);
    if (b.want) DisposImageBuf(b.want);
  }
  CM_Terminate();
}

void ColourTransformsTogether() {
  SpFileProps_t folder;
  SpCallerId_t caller = 0;
  if (!InstallProfiles(folder) || SpInitialize(&caller) != SpStatSuccess) {
    Check(false, "no profiles for the colour transforms");
    return;
  }
  // The exact bands are tall enough for several runs of rows a thread.
  const struct {
    const char *from, *to;
    SInt32 inType, outType;
    int inBytes, outBytes, outChannels;
    bool exact;
  } pairs[] = {
      {"VG35RK.PF", "OutputRGB.PF", SpSampleType16, SpSampleType8, 2, 1, 3, false},  // matrix/shaper tables
      {"SRGB.PF", "OutputCMYK.PF", SpSampleType8, SpSampleType16, 1, 2, 4, false},  // LittleCMS
      {"Display.PF", "SRGB.PF", SpSampleType12in16, SpSampleType12in16, 2, 2, 3, false},
      {"VG35RK.PF", "OutputCMYK.PF", SpSampleType8, SpSampleType8, 1, 1, 4, true},
      {"VG35RK.PF", "OutputCMYK.PF", SpSampleType16, SpSampleType16, 2, 2, 4, true},
  };
  for (const auto& p : pairs) {
    Bands b;
    b.inType = p.inType, b.outType = p.outType;
    b.inBytes = p.inBytes, b.outBytes = p.outBytes, b.outChannels = p.outChannels;
    b.exact = p.exact;
    b.rows = p.exact ? 6 * kBandRows : kBandRows;
    b.input.resize(std::size_t(kBandColumns) * std::size_t(b.rows) * 3 * std::size_t(p.inBytes));
    for (std::size_t i = 0; i < b.input.size(); ++i) b.input[i] = static_cast<unsigned char>(i * 37 + i / 7);
    if (p.inType == SpSampleType12in16)
      for (std::size_t i = 1; i < b.input.size(); i += 2) b.input[i] &= 0x0F;
    // The tasks build the engine together on a fresh transform, then the
    // bands are checked on a second one converted here first.
    b.xform = Pair(caller, folder, p.from, p.to);
    Check(b.xform != 0, "no colour transform");
    if (!b.xform) continue;
    RunTasks(ConvertBands, &b);
    Check(b.mismatches == 0, "a colour transform failed under tasks");
    SpXformFree(&b.xform);
    b.xform = Pair(caller, folder, p.from, p.to);
    Check(b.xform != 0 && Convert(b, b.want), "a colour transform failed on one thread");
    RunTasks(ConvertBands, &b);
    Check(b.mismatches == 0, "a colour transform converted differently under tasks");
    SpXformFree(&b.xform);
  }
  TonedTransformsTogether(caller, folder);
  SpTerminate(&caller);
  SlicedBandsTogether();
  RemoveProfiles();
}


// ---- TIFF strips ---------------------------------------------------------------

constexpr uint32_t kTIFFWidth = 301, kTIFFRows = 203, kRowsPerStrip = 8;

struct TIFFImages {
  std::atomic<int> next{0}, failures{0};
};

// An RGB image of its own for each seed, written LZW-packed through a strip
// writer into memory and read back.
bool WriteAndReadBack(int seed) {
  const std::size_t row = std::size_t(kTIFFWidth) * 3;
  std::vector<std::uint8_t> image(row * kTIFFRows);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = std::uint8_t(i * std::size_t(seed + 3) + i / 977);
  tiffmodule::MemoryFile file;
  TIFF* t = tiffmodule::OpenMemoryTIFF(&file, "w");
  if (!t) return false;
  bool ok = TIFFSetField(t, TIFFTAG_IMAGEWIDTH, kTIFFWidth) && TIFFSetField(t, TIFFTAG_IMAGELENGTH, kTIFFRows) &&
            TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8) && TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3) &&
            TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
            TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
            TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, kRowsPerStrip) &&
            TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  if (ok) {
    tiffmodule::StripWriter strips(t, row * kRowsPerStrip);
    for (uint32_t top = 0; ok && top < kTIFFRows; top += kRowsPerStrip) {
      const std::size_t bytes = row * std::min(kRowsPerStrip, kTIFFRows - top);
      std::uint8_t* strip = strips.Current();
      ok = strip != nullptr;
      if (ok) std::memcpy(strip, image.data() + row * top, bytes);
      ok = ok && strips.Submit(bytes);
    }
    ok = strips.Drain() && ok;
  }
  ok = ok && TIFFFlush(t);
  TIFFCleanup(t);
  if (!ok) return false;
  TIFF* r = tiffmodule::OpenMemoryTIFF(&file, "r");
  if (!r) return false;
  std::vector<std::uint8_t> back(image.size());
  for (uint32_t s = 0; ok && s < TIFFNumberOfStrips(r); ++s) {
    const std::size_t at = row * kRowsPerStrip * s;
    ok = TIFFReadEncodedStrip(r, s, back.data() + at, tmsize_t(std::min(row * kRowsPerStrip, back.size() - at))) > 0;
  }
  TIFFCleanup(r);
  return ok && back == image;
}

OSStatus WriteTIFFImages(void* p) {
  auto* images = static_cast<TIFFImages*>(p);
  for (int round = 0; round < kRounds / 30; ++round)
    if (!WriteAndReadBack(images->next++)) ++images->failures;
  return noErr;
}

void TIFFStripsTogether() {
  TIFFImages images;
  RunTasks(WriteTIFFImages, &images);
  Check(images.failures == 0, "a TIFF image written through its strip writer did not read back");
}

}  // namespace

int main() {
  RunTasks(Handles, nullptr);
  Check(gHandleErrors == 0, "handles misbehaved under tasks");
  EventsWhileWaiting();
  QuitsFromTasks();
  QueuesUnderContention();
  ColourTransformsTogether();
  TIFFStripsTogether();
  if (gFailures == 0) std::puts("thread_stress: all checks passed");
  return gFailures == 0 ? 0 : 1;
}
