// SPDX-License-Identifier: GPL-3.0-or-later
// The scan task's engine traffic: the settings download in its fixed order,
// image information, start, chunked reads into caller buffers, stop, and the
// engine's lookup table.
#include <servicore/EngineCalls.h>
#include <servicore/ScanTask.h>
#include <servicore/ScannerCapabilities.h>

#include <toolbox/DeviceWaits.h>
#include <toolbox/Memory.h>
#include <toolbox/Multiprocessing.h>
#include <toolbox/Threads.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Runs a scan through the engine's set, get and capability calls, keeping its state in a record
// reached through a handle. A download stops a scan still running, stores the pixel layout and
// sends the settings. Starting the scan, or asking for image information, stores the geometry,
// which chunked reads then use to trim requests and describe each buffer. A flag in the record
// tells whether a scan is running, so a second start only reports what is stored. Return codes
// differ: downloads and reads answer 1 for success, start and image information answer
// kSEStatusOK.
constexpr long kReadyTicks = 600;

// Between two tries of a read the engine turned away: the other threads
// take their turn (a thread of the windows inside the engine may be waiting
// for its own there) and the clock moves on.
void PauseForTheEngine(UInt32 ticks, UInt32* finalTicks) {
  // Only a cooperative thread may yield through the Thread Manager; a preemptive task skips this
  // and just sleeps in Delay.
  if (!MPTaskIsPreemptive(kInvalidID)) YieldToAnyThread();
  Delay(ticks, finalTicks);
}

ScanTaskRecord* Task(ScanTaskRef task) {
  // The reference is a handle in disguise, hence the double dereference; a null one gives a null
  // record, which callers test for.
  auto handle = reinterpret_cast<ScanTaskRecord**>(task);
  return handle ? *handle : nullptr;
}

// Keeps the first error an engine answered; 0 (not offered) is no error.
class FirstRefusal {
 public:
  void Note(SInt16 result, SInt16 status) {
    // The starting 1 doubles as "nothing refused yet". Only negative codes replace it, so the
    // first one sticks: result 0 with status -5 stores -5, and a later -7 is dropped.
    if (first_ != 1) return;
    if (result < 0) first_ = result;
    else if (status < 0) first_ = status;
  }
  SInt16 result() const { return first_; }

 private:
  SInt16 first_ = 1;
};

// A refusal is noted but does not end the download, so the settings after it are still sent.
void Set(FirstRefusal& refusals, SInt16 code, std::uintptr_t value, std::uintptr_t data = 0) {
  SInt16 status = 0;
  const SInt16 result = SESet(code, value, data, &status);
  refusals.Note(result, status);
}

// Widens with the sign kept, so -1 fills the whole pointer-wide parameter with ones.
std::uintptr_t Signed(SInt32 value) { return std::uintptr_t(std::intptr_t(value)); }

void StoreGeometry(ScanTaskRecord* t, const EImageInfo& info) {
  t->pixelsPerLine = info.pixelsPerLine;
  t->lines = info.lines;
  t->bytesPerLine = info.bytesPerLine;
}

void ReportGeometry(const ScanTaskRecord* t, long* width, long* lines, long* rowBytes) {
  if (width) *width = t ? t->pixelsPerLine : 0;
  if (lines) *lines = t ? t->lines : 0;
  if (rowBytes) *rowBytes = t ? t->bytesPerLine : 0;
}

}  // namespace

// The cleared block means no scan running, no scratch buffer and zero geometry.
ScanTaskRef NewScanTask() { return reinterpret_cast<ScanTaskRef>(NewHandleClear(sizeof(ScanTaskRecord))); }

// Frees the record only: the scratch buffer stays the caller's, and a running scan is not stopped
// here.
void DisposeScanTask(ScanTaskRef task) {
  if (task) DisposeHandle(reinterpret_cast<Handle>(task));
}

SInt16 STSetScratchBuffer(ScanTaskRef task, unsigned char* buffer, long size) {
  if (ScanTaskRecord* t = Task(task)) {
    // The buffer is borrowed, not copied, so it must outlive its use by the scan or be unset
    // first.
    t->scratch = buffer;
    t->scratchSize = SInt32(std::clamp<long>(size, 0, INT32_MAX));
  }
  return 0;
}

SInt16 STUnsetScratchBuffer(ScanTaskRef task) {
  if (ScanTaskRecord* t = Task(task)) {
    t->scratch = nullptr;
    t->scratchSize = 0;
  }
  return 0;
}

// Answers 1 when nothing was refused, otherwise the first negative code. The settings block may be
// changed on the way: the exposure mode is capped and a negative row size in the request becomes
// 0.
SInt16 STDownloadUISB(ScanTaskRef task, ScanSettings* s, const LUT* table) {
  ScanTaskRecord* t = Task(task);
  if (!t || !s) return 1;
  if (t->flags & kScanTaskScanning) STScanFinish(task);
  STSetupInternalBlock(task, s);
  FirstRefusal refusals;
  Set(refusals, kSECmdResolution, s->resolution);
  Set(refusals, kSECmdSource, Signed(s->source));
  SInt16 ignored = 0;
  // The answer is dropped on purpose of the flow here: a refused feature word does not fail the
  // download.
  SESet(kSECmdFeatureWord, Signed(s->featureWord), 0, &ignored);
  Set(refusals, kSECmdDepth, Signed(STUIDepth2SEDepth(s->bitsPerSample)));
  EIMAGETYPE image{SInt16(s->scanMode), {0, 0}};
  Set(refusals, kSECmdImage, 0, SEData(&image));
  Set(refusals, kSECmdScanFrame, 0, SEData(s->frame));
  // A request without a positive size answers 1, which is not negative and so counts as no
  // refusal.
  refusals.Note(STSendRequestWidthAndHeight(task, s), 1);

  SInt16 modes = 0;
  SInt16 status = 0;
  SECapAvail(kSECmdExpMode2, 0, SEData(&modes), &status);
  if (status != 0) {
    // Modes count from 0, so with 3 on offer a request for 4 becomes 2.
    if (s->exposureMode > modes - 1) s->exposureMode = SInt16(modes - 1);
    Set(refusals, kSECmdExpMode2, Signed(s->exposureMode));
  } else {
    Set(refusals, kSECmdExpMode, Signed(s->exposureMode));
  }

  // The preset 9 has bit 0x10 clear, so if the engine leaves the mask untouched, quality 16 goes
  // out without its extra code.
  SInt16 qualityBits = 9;
  SECapAvail(kSECmdScanQuality, 0, SEData(&qualityBits), &status);
  if ((qualityBits & 0x10) && s->quality == 16)
    Set(refusals, kSECmdScanQuality, 16, SEData(&s->quality16));
  else
    Set(refusals, kSECmdScanQuality, Signed(s->quality));

  Set(refusals, kSECmdBacktrack, (s->options & kScanOptionBacktrack) ? 1 : 0);
  Set(refusals, kSECmdInternalLUT, (s->options & kScanOptionInternalLut) ? 1 : 0);
  SECapAvail(kSECmdCalibrationMode, 0, 0, &status);
  if (status != 0) Set(refusals, kSECmdCalibrationMode, (s->options & kScanOptionCalibrate) ? 0x1000 : 0);
  Set(refusals, kSECmdPageLength, s->pageLength);

  // One-bit scans take a threshold (image type 0) or offset, contrast and dither; deeper ones take
  // channel exposures and a lookup table instead.
  if (s->bitsPerSample == 1) {
    if (s->imageType == 0) {
      Set(refusals, kSECmdThreshold, s->threshold);
    } else {
      Set(refusals, kSECmdOffset, 2, SEData(&s->brightness));
      Set(refusals, kSECmdContrast, 2, SEData(&s->contrast));
      Set(refusals, kSECmdDither, Signed(s->dither));
    }
  } else {
    static constexpr UInt32 kChannels[4] = {kSEChannelMaster, kSEChannelRed, kSEChannelGreen, kSEChannelBlue};
    for (int i = 0; i < 4; ++i) {
      std::int32_t exposure = s->exposure[i];
      Set(refusals, kSECmdExposure, kChannels[i], SEData(&exposure));
    }
    const SInt16 lut = SendLUT2Scanner(s, table);
    refusals.Note(lut, 1);
  }

  if (s->specialFeatures & 1) {
    SECapAvail(kSECmdSpecialFeature, 0, 0, &status);
    if (status == kSEStatusOK) Set(refusals, kSECmdSpecialFeature, 0, 1);
  }
  return refusals.result();
}

SInt16 STSendRequestWidthAndHeight(ScanTaskRef task, ScanSettings* s) {
  if (!Task(task) || !s) return 0;
  if (s->request.pixelsPerLine <= 0 || s->request.lines <= 0) return 1;
  if (s->request.bytesPerLine < 0) s->request.bytesPerLine = 0;
  SInt16 status = 0;
  const SInt16 result = SESet(kSECmdImageInfo, 0, SEData(&s->request), &status);
  // The status matters only when the call itself succeeded: an OK result with status -3 answers
  // -3.
  return result == kSEStatusOK && status < 0 ? status : result;
}

SInt16 STScanImageInfo(ScanTaskRef task, long* width, long* lines, long* rowBytes) {
  ScanTaskRecord* t = Task(task);
  if (!t) return 0;
  SInt16 status = 0;
  SECapAvail(kSECmdImageInfo, 0, 0, &status);
  // Busy still means the query is supported, so it is tried with a wait for readiness. Any other
  // answer falls through to starting the scan, which also yields the geometry and leaves the scan
  // running.
  if (status == kSEStatusOK || status == kSEErrBusy) {
    EImageInfo info{};
    status = SEMTestFuncReady(kReadyTicks, SEGet, kSECmdImageInfo, 0, SEData(&info));
    if (status == kSEStatusOK) StoreGeometry(t, info);
    // On failure the caller gets zeros, while the record keeps its earlier geometry.
    ReportGeometry(status == kSEStatusOK ? t : nullptr, width, lines, rowBytes);
    return status;
  }
  status = STScanStart(task, width, lines, rowBytes);
  if (status != kSEStatusOK) ReportGeometry(nullptr, width, lines, rowBytes);
  return status;
}

SInt16 STScanStart(ScanTaskRef task, long* width, long* lines, long* rowBytes) {
  ScanTaskRecord* t = Task(task);
  if (!t) return 0;
  SInt16 status = kSEStatusOK;
  if (!(t->flags & kScanTaskScanning)) {
    if (SEMTestFuncReady(kReadyTicks, nullptr, 0, 0, 0) != kSEStatusOK) return kScanNotReadyErr;
    EScratchBuffer scratch{};
    if (t->scratch) {
      scratch.size = UInt32(t->scratchSize);
      scratch.buffer = SEData(t->scratch);
    }
    EImageInfo info{};
    SESet(kSECmdStartScan, SEData(&scratch), SEData(&info), &status);
    if (status != kSEStatusOK) return status;
    StoreGeometry(t, info);
    t->linesDelivered = 0;
    // Set only once the engine accepted the start, so a failed start can be tried again.
    t->flags |= kScanTaskScanning;
  }
  ReportGeometry(t, width, lines, rowBytes);
  return status;
}

SInt16 STGetChunky(ScanTaskRef, unsigned char* buffer, long lines, long* linesRead) {
  if (linesRead) *linesRead = 0;
  EReadImage read{};
  read.buffer = SEData(buffer);
  read.linesRequested = std::int32_t(std::clamp<long>(lines, INT32_MIN, INT32_MAX));
  SInt16 status = 0;
  SInt16 result = SESet(kSECmdReadImage, 0, SEData(&read), &status);
  // A read the engine turned away (the windows' call inside it while the
  // scan reads) reached no scanner: it is sent again once that call is out,
  // unless the waits for the scanner were ended (a Stop, the program's end).
  const UInt32 start = TickCount();
  while (SETurnedAway(result, status) && TBDeviceBusyRetry(start, kTBNoBusyLimit, 1, PauseForTheEngine)) {
    // Cleared before each try, so an earlier refusal is not mistaken for the new answer.
    status = 0;
    result = SESet(kSECmdReadImage, 0, SEData(&read), &status);
  }
  if (SETurnedAway(result, status)) return kSEErrBusy;
  // Short and timed-out reads count as success; the caller must look at the line count, which may
  // be 0.
  if (status >= 0 || status == kSEErrReadShort || status == kSEErrReadTimeout) {
    // An engine never counts more lines than were asked for.
    const long delivered = std::clamp<long>(read.linesDelivered, 0, std::max<long>(lines, 0));
    if (linesRead) *linesRead = delivered;
    return 1;
  }
  return status;
}

SInt16 STScanImage(ScanTaskRef task, unsigned char* buffer, long lines, IMAGEBUF* out) {
  ScanTaskRecord* t = Task(task);
  if (!t || !buffer || !out) return 0;
  // Trims the last chunk: with 1000 lines, 960 delivered and 64 asked for, 40 are requested.
  const long remaining = std::max<long>(long(t->lines) - t->linesDelivered, 0);
  lines = std::min(lines, remaining);
  long read = 0;
  const SInt16 status = STGetChunky(task, buffer, lines, &read);
  if (status != 1) return status;
  SetImageBuf(out, t->bitsPerPixel, t->format, t->bytesPerLine, t->pixelsPerLine, SInt32(read), buffer, nullptr,
              nullptr);
  // Advances by the lines that arrived, not those requested, so a short read leaves the rest to
  // later calls.
  t->linesDelivered += SInt32(read);
  return 1;
}

void STScanFinish(ScanTaskRef task) {
  ScanTaskRecord* t = Task(task);
  if (!t) return;
  SInt16 status = 0;
  SESet(kSECmdStopScan, 0, 0, &status);
  // Cleared whatever the engine answered, so the next start goes to the engine again.
  t->flags &= ~UInt32(kScanTaskScanning);
}

long STGetScanWorkBuffer(ScanTaskRef) {
  std::uint32_t size = 0;
  SInt16 status = 0;
  SECapAvail(kSECmdIntBufferSize, 0, SEData(&size), &status);
  return status == kSEStatusOK ? long(size) : 0;
}

long STGetScanRes(ScanTaskRef task) {
  const ScanTaskRecord* t = Task(task);
  return t ? t->resolution : 0;
}

SInt16 STGetMaxDepth(ScanTaskRef) {
  UInt16 mask = 0;
  SInt16 status = 0;
  SECapAvail(kSECmdDepth, 0, SEData(&mask), &status);
  return status == kSEStatusOK ? STSEDepth2UIDepth(SInt16(mask)) : SInt16(0);
}

long STGetOpticalRes(ScanTaskRef) {
  std::uint32_t words[2] = {};
  SInt16 status = 0;
  SECapAvail(kSECmdOpticalRes, 0, SEData(words), &status);
  // The status is not consulted; the words start at zero, so an engine that writes nothing yields
  // 0.
  return long(words[0]);
}

long STAdjustRes(ScanTaskRef, long dpi) { return long(SEMAdjustValue(kSECmdResolution, UInt32(dpi))); }

SInt16 STSetupInternalBlock(ScanTaskRef task, const ScanSettings* s) {
  ScanTaskRecord* t = Task(task);
  if (!t || !s) return 0;
  switch (s->scanMode) {
    case 1: t->bitsPerPixel = 1; t->format = 0; break;
    case 2: t->bitsPerPixel = 1; t->format = 1; break;
    case 4: case 8: case 16: case 32: t->bitsPerPixel = s->bitsPerSample; t->format = 0; break;
    // Other modes carry three samples a pixel: 8 bits each make 24.
    default: t->bitsPerPixel = SInt16(3 * s->bitsPerSample); t->format = 1; break;
  }
  t->resolution = SInt32(s->resolution);
  return 1;
}

SInt16 STUIDepth2SEDepth(SInt16 bits) {
  switch (bits) {
    case 0: case 1: return 1;
    // Depth n becomes bit n - 1, so 12 gives 0x0800. Depth 16 sets the sign bit, which is why the
    // reverse conversion reads the mask as unsigned.
    case 8: case 10: case 12: case 14: case 16: return SInt16(UInt16(1u << (bits - 1)));
    default: return 0;
  }
}

SInt16 STSEDepth2UIDepth(SInt16 mask) {
  const UInt16 bits = UInt16(mask);
  // The highest bit wins: 0x0880 answers 12, not 8.
  for (int n = 15; n >= 0; --n)
    if (bits & (1u << n)) return SInt16(n + 1);
  return 0;
}

SInt16 SendLUT2Scanner(const ScanSettings* s, const LUT* table) {
  if (!s) return 0;
  const UInt32 selector = s->scanMode == 64 ? kSELutThreeChannels : kSELutOneChannel;
  ELUT elut{};
  SInt16 status = 0;
  if (table) {
    for (int i = 0; i < 3; ++i) elut.table[i] = SEData(table->tables[i]);
    elut.entries = UInt32(table->entries);
    elut.bytesPerEntry = table->outBytes;
    SESet(kSECmdGamma, selector, SEData(&elut), &status);
    return status;
  }
  // Without a caller's table, the engine is first asked for its entry count and width, with no
  // table addresses given; the ramp is then built to that size.
  SEGetDefault(kSECmdGamma, selector, SEData(&elut), &status);
  return SendLinearLUT(&elut, selector, s->bitsPerSample);
}

SInt16 SendLinearLUT(ELUT* lut, UInt32 selector, SInt16 bitsPerSample) {
  if (!lut) return 0;
  const std::size_t entries = lut->entries;
  const std::size_t width = lut->bytesPerEntry < 2 ? 1 : 2;
  // These bounds keep the allocation small and the later shift by the sample depth valid; outside
  // them nothing is sent and the answer is 0.
  if (entries == 0 || entries > 65536 || bitsPerSample < 1 || bitsPerSample > 16) return 0;
  std::unique_ptr<std::uint8_t[]> tables[3];
  for (auto& t : tables) {
    t.reset(new (std::nothrow) std::uint8_t[entries * width]());
    if (!t) return memFullErr;
  }
  for (int i = 0; i < 3; ++i) lut->table[i] = SEData(tables[i].get());
  SInt16 status = 0;
  // Asked again now that the block points at real tables; if the size changed, the ramp is not
  // written, as it could overrun them.
  SEGetDefault(kSECmdGamma, selector, SEData(lut), &status);
  // The tables were made for the size the engine first reported.
  if (lut->entries != entries || (lut->bytesPerEntry < 2 ? 1u : 2u) != width) status = 0;
  if (status == kSEStatusOK) {
    // An identity ramp over every entry, whatever the depth: entry i holds
    // i scaled from the table's index range to the sample range.
    const std::uint64_t top = std::min<std::uint64_t>((1u << bitsPerSample) - 1, width == 1 ? 0xFF : 0xFFFF);
    // A single-entry table would otherwise divide by zero.
    const std::uint64_t last = entries > 1 ? entries - 1 : 1;
    for (auto& t : tables) {
      for (std::size_t i = 0; i < entries; ++i) {
        // Adding half the divisor rounds to nearest: with 256 entries at 12 bits, entry 128 is
        // (128 x 4095 + 127) / 255 = 2056.
        const auto value = std::uint16_t((i * top + last / 2) / last);
        if (width == 1)
          t[i] = std::uint8_t(value);
        else
          reinterpret_cast<std::uint16_t*>(t.get())[i] = value;
      }
    }
    SESet(kSECmdGamma, selector, SEData(lut), &status);
  }
  // The tables are freed on return, so the caller's block must not keep their addresses.
  for (auto& address : lut->table) address = 0;
  return status;
}
