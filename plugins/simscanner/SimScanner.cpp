// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated scanner's device: USB plumbing, fault injection, recording,
// and the protocol's requests and status machine.
#include <simscanner/SimScanner.h>

#include <simscanner/originals/Chart.h>
#include <simscanner/originals/Film.h>
#include <toolbox/ColourRows.h>
#include <toolbox/Endian.h>
#include <toolbox/Files.h>
#include <toolbox/TerminalText.h>
#include <toolbox/Time.h>

#include <jpeglib.h>
#include <sys/stat.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <ostream>

namespace simscanner {

// Geometry of the current window, in the units the protocol reports.
struct Scanner::Scan {
  // left stays in base-resolution units as the window gave it, while pixels and lines are already
  // scaled to xres and yres.
  UInt32 xres = 0, yres = 0, left = 0, pixels = 0, lines = 0;
  UInt8 composition = 0, bits = 8, multi = 1;
  bool colour = false, shading = false, lineSequential = false;
  // lineBytes covers one raw line with its colours; rawLines counts the lines sent, including
  // repeats for multi and the extra lines the delays need.
  UInt32 sampleBytes = 1, lineBytes = 0, rawLines = 0;
  // Raw line n carries colour c of image line n - delay[c]. Shading, line-sequential and
  // compressed windows keep zeros here.
  UInt16 delay[3] = {0, 0, 0};  // red, green, blue
  // Further lines of lag for pixels whose x differs in parity from left.
  UInt16 evenOdd = 0;
  // Line-sequential colour with a red lead: colour and line of each
  // sub-line slot of the stream, in the order sent.
  std::vector<std::pair<int, UInt32>> order;
  // The original: where the window lies on it, and whether the lamp its
  // light comes from is selected.
  originals::Sampling sampling;
  bool lit = false;
  bool noPaper = false;  // the feeder is loaded, and empty
  bool compressed = false;
};

// The compressed stream: the encoder writes into `bytes`, which reads empty
// from the front; lines are encoded as reads ask for more.
struct Scanner::Jpeg {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_destination_mgr destination{};
  // ReadCompressed sets this before it calls the library. The error handler jumps to it, because
  // libjpeg does not allow error_exit to return.
  std::jmp_buf failed;
  // The library fills block, Take moves that into bytes, and sent marks how far a reader has got
  // in bytes.
  std::vector<UInt8> bytes, block;
  std::size_t sent = 0;
  UInt32 nextLine = 0;
  bool finished = false, broken = false;

  // Ties the library's callbacks to this object through client_data. info points at members of the
  // same object, so it must not be moved or copied once built.
  Jpeg() {
    info.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr c) { std::longjmp(static_cast<Jpeg*>(c->client_data)->failed, 1); };
    // jpeg_create_compress keeps err and client_data but clears the rest of info, which is why
    // ReadCompressed sets dest after that call.
    info.client_data = this;
    destination.init_destination = [](j_compress_ptr c) { static_cast<Jpeg*>(c->client_data)->Empty(); };
    // Called when the block is full, so the whole block counts; libjpeg does not promise that
    // free_in_buffer is up to date at this point.
    destination.empty_output_buffer = [](j_compress_ptr c) -> boolean {
      static_cast<Jpeg*>(c->client_data)->Take(static_cast<Jpeg*>(c->client_data)->block.size());
      return TRUE;
    };
    // The last block is usually part full: with 1000 of its 4096 bytes still free, 3096 are taken.
    destination.term_destination = [](j_compress_ptr c) {
      auto* j = static_cast<Jpeg*>(c->client_data);
      j->Take(j->block.size() - j->destination.free_in_buffer);
    };
    block.resize(4096);
  }
  // Also runs when no compressor was ever created; info.mem is then null and the library has
  // nothing to free.
  ~Jpeg() { jpeg_destroy_compress(&info); }
  void Empty() {
    destination.next_output_byte = block.data();
    destination.free_in_buffer = block.size();
  }
  // Drops what a reader has already had, so a long image does not pile up, then appends n bytes of
  // the block and gives the block back empty. Positions in bytes shift here, so none may be held
  // across a call into the encoder.
  void Take(std::size_t n) {
    if (sent > 0) {  // what was read goes
      bytes.erase(bytes.begin(), bytes.begin() + std::ptrdiff_t(sent));
      sent = 0;
    }
    bytes.insert(bytes.end(), block.begin(), block.begin() + std::ptrdiff_t(n));
    Empty();
  }
};

namespace {

constexpr UInt8 kGood = 0, kCheckCondition = 2, kBusy = 8;
constexpr UInt8 kPaperLoaded = 0x02;  // status byte 5
// Rows of an original rendered at a time.
constexpr UInt32 kStripLines = 32;

// The high byte of each of n words, eight words a step.
void NarrowToHighBytes(const UInt16* words, UInt8* d, std::size_t n) {
  typedef UInt16 Words __attribute__((vector_size(16)));
  typedef UInt8 Bytes __attribute__((vector_size(8)));
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    Words w;
    // Copying through memcpy lets words and d have any alignment; a direct vector load would need
    // 16 bytes.
    std::memcpy(&w, words + i, sizeof w);
    const Bytes high = __builtin_convertvector(w >> 8, Bytes);
    std::memcpy(d + i, &high, sizeof high);
  }
  // The tail of up to seven words: n = 19 takes two vector steps and three turns here.
  for (; i < n; ++i) d[i] = UInt8(words[i] >> 8);
}

// Bit 7 of bmRequestType is the direction bit of a USB setup packet.
bool DeviceToHost(UInt8 type) { return (type & 0x80) != 0; }

// Whether a test's file that ends a wait stands at path.
bool Present(const std::string& path) {
  struct stat st {};
  return TBStatItem(path.c_str(), true, &st) == noErr;
}

}  // namespace

Scanner::Scanner(Config config) : config_(std::move(config)), lineFaultArmed_(config_.lineFault.has_value()) {
  status_ = {1, 0x10, 0, 0, 15, UInt8((config_.feeder ? 1 : 0) | (config_.transparency ? 4 : 0)), 1, 0, 0};
  // Has to follow the status assignment, since LoadFeeder sets its paper bit in byte 5 and the
  // assignment would wipe it.
  if (!config_.feederPages.empty()) LoadFeeder(config_.feederPages);
  // A lamp still warming has been on for the part of the warm-up behind it;
  // a warm one for a quarter of an hour.
  const double onFor = config_.warmUpLeft > 0 ? config_.warmUpSeconds - config_.warmUpLeft : kWarmLampMinutes * 60;
  // Ticks are sixtieths of a second. A 30-second warm-up with 10 left puts the start 1200 ticks
  // back, which may fall before tick zero, hence the signed arithmetic.
  lampOnTick_ = SInt64(TickCount()) - SInt64(onFor * 60);
}

Scanner::~Scanner() = default;

// Faults act in queue order. One that is not due yet, or that waits for a certain request, holds
// back those behind it.
void Scanner::InjectFault(const Fault& fault) {
  std::lock_guard l(lock_);
  faults_.push_back(fault);
}
// The fault waits in config_ until ReadPipe sees the image reach the line, then joins the end of
// the queue, once for each arming.
void Scanner::ArmLineFault(const Fault& fault, UInt32 line) {
  std::lock_guard l(lock_);
  config_.lineFault = fault;
  config_.faultLine = line;
  lineFaultArmed_ = true;
}
// Drops the queued faults and ends a running busy spell; a line fault that is still armed stays
// armed.
void Scanner::ClearFaults() {
  std::lock_guard l(lock_);
  faults_.clear();
  busyUntil_ = 0;
}
void Scanner::Disconnect() {
  std::lock_guard l(lock_);
  connected_ = false;
}
bool Scanner::Connected() const {
  std::lock_guard l(lock_);
  return connected_;
}
void Scanner::SetRecording(bool on) {
  std::lock_guard l(lock_);
  recording_ = on;
}
std::vector<Transfer> Scanner::Recording() const {
  std::lock_guard l(lock_);
  return recording_log_;
}
void Scanner::ClearRecording() {
  std::lock_guard l(lock_);
  recording_log_.clear();
}
std::array<UInt8, 9> Scanner::SystemStatus() const {
  std::lock_guard l(lock_);
  return StatusLocked();
}
void Scanner::PlaceOriginal(std::shared_ptr<const Original> original) {
  std::lock_guard l(lock_);
  config_.original = std::move(original);
}
// From here on the feeder replaces the original on the glass, even when it is loaded with no
// pages: the next image window takes the front page or reports that there is no paper.
void Scanner::LoadFeeder(std::vector<std::shared_ptr<const Original>> pages) {
  std::lock_guard l(lock_);
  feeder_.assign(pages.begin(), pages.end());
  feederLoaded_ = true;
  pageRead_ = false;
  status_[5] = UInt8((status_[5] & ~kPaperLoaded) | (feeder_.empty() ? 0 : kPaperLoaded));
}
std::size_t Scanner::FeederPages() const {
  std::lock_guard l(lock_);
  return feeder_.size();
}
double Scanner::WarmUpLeft() const {
  std::lock_guard l(lock_);
  return WarmUpLeftLocked();
}
// The caller holds lock_, as for the other methods named Locked. With no lamp selected there is
// nothing to wait for, and the warmedBy file ends the wait early. A 30-second warm-up with the
// lamp lit 600 ticks ago leaves 20.
double Scanner::WarmUpLeftLocked() const {
  if (!(status_[0] & 0x03)) return 0;
  if (!config_.warmedBy.empty() && Present(config_.warmedBy)) return 0;
  return std::max(0.0, config_.warmUpSeconds - double(SInt64(TickCount()) - lampOnTick_) / 60);
}

// The top page leaves the feeder once its image has been read from.
void Scanner::EjectPage() {
  // Reached from the last byte of an image, from the end of a compressed stream and from the
  // request that ends a transfer. Clearing pageRead_ makes the repeats do nothing, so one image
  // costs one page.
  if (!feederLoaded_ || !pageRead_ || feeder_.empty()) return;
  feeder_.pop_front();
  pageRead_ = false;
  if (feeder_.empty()) status_[5] &= UInt8(~kPaperLoaded);
}
void Scanner::SetSystemStatus(const std::array<UInt8, 9>& status) {
  std::lock_guard l(lock_);
  WriteStatusLocked(status.data(), status.size());
}

// While byte 1 bit 0x10 is set, byte 4 tells how long the lamp has been on
// (whole minutes, at most 127; bit 7 stays the lamp-timer flag) and a write
// leaves the switch-off setting as it was.
std::array<UInt8, 9> Scanner::StatusLocked() const {
  std::array<UInt8, 9> s = status_;
  if (s[1] & 0x10) {
    // A minute is 3600 ticks, so a lamp lit 54000 ticks ago shows 15.
    const SInt64 minutes = (status_[0] & 0x03) ? (SInt64(TickCount()) - lampOnTick_) / 3600 : 0;
    s[4] = UInt8((status_[4] & 0x80) | std::clamp<SInt64>(minutes, 0, 0x7F));
  }
  return s;
}

void Scanner::WriteStatusLocked(const UInt8* data, size_t length) {
  // These are taken before the copy, because StatusLocked works from the very bytes that are about
  // to change.
  const bool wasLit = (status_[0] & 0x03) != 0;
  const UInt8 switchOff = status_[4], shown = StatusLocked()[4];
  const bool timeShown = (status_[1] & 0x10) != 0;
  // A short write replaces only the leading bytes; anything beyond nine is ignored.
  std::memcpy(status_.data(), data, std::min(length, status_.size()));
  // Clearing bit 0x10 with the lamp's time written back as read switches
  // what byte 4 shows; it sets nothing.
  if ((status_[1] & 0x10) || (timeShown && length > 4 && data[4] == shown)) status_[4] = switchOff;
  // Only going from dark to lit restarts the lamp's clock; changing from one lamp to the other
  // lets it run on.
  if (!wasLit && (status_[0] & 0x03)) lampOnTick_ = TickCount();
}
std::vector<UInt8> Scanner::Window() const {
  std::lock_guard l(lock_);
  return window_;
}
std::vector<UInt8> Scanner::ShadingData(UInt8 qualifier) const {
  std::lock_guard l(lock_);
  return shading_[qualifier];
}
std::vector<UInt8> Scanner::GammaData(UInt8 qualifier) const {
  std::lock_guard l(lock_);
  return gamma_[qualifier];
}
bool Scanner::IsOpen() const {
  std::lock_guard l(lock_);
  return open_;
}

std::vector<UInt8> Scanner::InquiryData() const {
  std::vector<UInt8> d(96, 0);
  d[0] = 6;  // processor device, as scanners of this family report
  d[2] = 2;
  // The additional length of a SCSI inquiry answer: 96 - 5 = 91 bytes follow this one.
  d[4] = 91;
  // Fields have a fixed width: a longer text is cut and a shorter one is padded with blanks, with
  // no terminating zero.
  auto put = [&](size_t at, size_t width, const std::string& s) {
    for (size_t i = 0; i < width; ++i) d[at + i] = i < s.size() ? UInt8(s[i]) : ' ';
  };
  put(8, 8, config_.vendorName);
  put(16, 16, config_.productName);
  put(32, 4, config_.revision);
  d[36] = config_.modelCode;
  return d;
}

// Builds the 50-byte answer afresh from config_, so a changed setting shows in the next request.
// Bytes not set below stay zero, and mode changes nothing but the length field.
std::vector<UInt8> Scanner::AttributeBlock(UInt8 mode) const {
  std::vector<UInt8> a(50, 0);
  a[0] = config_.colourFormat;
  a[1] = config_.mirrored ? 1 : 0;
  a[2] = config_.lineSpacing;
  be::Put16(&a[3], config_.maxXResolution);
  be::Put16(&a[5], config_.maxYResolution);
  be::Put16(&a[7], config_.maxWidth);
  // The transparency adapter's frame is shorter than the glass.
  be::Put16(&a[9], mode == 2 ? UInt16(config_.maxLength / 2) : config_.maxLength);
  be::Put16(&a[11], config_.baseResolution);
  a[13] = UInt8((config_.singleBitModes & 0x03) | 0x08);
  a[16] = config_.converter;
  a[17] = 0x80;
  a[18] = 0x10;
  be::Put32(&a[19], UInt32(config_.shadingStrip));
  a[27] = config_.lensCount;
  a[29] = UInt8(config_.calibrationMethod << 2);
  for (int c = 0; c < 3; ++c) be::Put16(&a[30 + 2 * c], config_.calibrationTargets[c]);
  a[36] = config_.compression ? 1 : 0;
  a[47] = 0x08;
  a[49] = 0x06;
  return a;
}

// ---- USB plumbing ---------------------------------------------------------

USBDeviceInfo Scanner::Info() const {
  return {config_.vendor, config_.product, config_.deviceClass, config_.deviceSubClass, 0x0100};
}

// The caller holds lock_. The order decides which error is seen: a missing device comes before a
// closed one, and that before a closed interface. Interface 0 is the only one there is.
OSStatus Scanner::Check(bool needInterface, UInt8 interfaceIndex) const {
  if (!connected_) return kUSBNoDeviceErr;
  if (!open_) return kUSBNotOpenErr;
  if (needInterface && (interfaceIndex != 0 || !interfaceOpen_)) return kUSBNotOpenErr;
  return noErr;
}

OSStatus Scanner::Open() {
  std::lock_guard l(lock_);
  if (!connected_) return kUSBNoDeviceErr;
  if (open_) return kUSBExclusiveAccessErr;
  open_ = true;
  return noErr;
}
OSStatus Scanner::Close() {
  std::lock_guard l(lock_);
  if (!open_) return kUSBNotOpenErr;
  // Closing the device closes its interface too, so the next Open starts without one; the chosen
  // configuration is kept.
  open_ = interfaceOpen_ = false;
  return noErr;
}
// Like the configuration value and the interface count, this asks for a connected device but not
// for an open one.
OSStatus Scanner::GetConfigurationCount(UInt8* count) {
  std::lock_guard l(lock_);
  if (!connected_) return kUSBNoDeviceErr;
  *count = config_.configurations;
  return noErr;
}
OSStatus Scanner::GetConfigurationValue(UInt8 index, UInt8* value) {
  std::lock_guard l(lock_);
  if (!connected_) return kUSBNoDeviceErr;
  // Indexes count from 0 and configuration values from 1, so index 0 answers 1.
  if (index >= config_.configurations) return kUSBBadArgumentErr;
  *value = UInt8(index + 1);
  return noErr;
}
OSStatus Scanner::SetConfiguration(UInt8 value) {
  std::lock_guard l(lock_);
  if (OSStatus err = Check(false, 0)) return err;
  if (value == 0 || value > config_.configurations) return kUSBBadArgumentErr;
  configuration_ = value;
  return noErr;
}
OSStatus Scanner::GetInterfaceCount(UInt8* count) {
  std::lock_guard l(lock_);
  if (!connected_) return kUSBNoDeviceErr;
  *count = configuration_ ? 1 : 0;
  return noErr;
}
OSStatus Scanner::OpenInterface(UInt8 index) {
  std::lock_guard l(lock_);
  if (OSStatus err = Check(false, 0)) return err;
  // There is no interface until SetConfiguration has chosen a configuration.
  if (index != 0 || configuration_ == 0) return kUSBBadArgumentErr;
  if (interfaceOpen_) return kUSBExclusiveAccessErr;
  interfaceOpen_ = true;
  return noErr;
}
OSStatus Scanner::CloseInterface(UInt8 index) {
  std::lock_guard l(lock_);
  if (OSStatus err = Check(true, index)) return err;
  interfaceOpen_ = false;
  return noErr;
}
OSStatus Scanner::GetEndpointCount(UInt8 interfaceIndex, UInt8* count) {
  std::lock_guard l(lock_);
  if (OSStatus err = Check(true, interfaceIndex)) return err;
  *count = UInt8(config_.endpoints.size());
  return noErr;
}
OSStatus Scanner::GetPipeProperties(UInt8 interfaceIndex, UInt8 pipe, USBPipeProperties* p) {
  std::lock_guard l(lock_);
  if (OSStatus err = Check(true, interfaceIndex)) return err;
  // Pipe 0 is the control pipe, so the bulk pipes count from 1 and pipe 1 is endpoints[0].
  if (pipe == 0 || pipe > config_.endpoints.size()) return kUSBBadArgumentErr;
  // Bit 7 of the address is the direction and its low four bits are the number: 0x81 is the inward
  // endpoint 1.
  const Endpoint& e = config_.endpoints[pipe - 1];
  *p = {UInt8((e.address & 0x80) ? kUSBIn : kUSBOut), UInt8(e.address & 0x0F), e.transferType, e.maxPacketSize, 0};
  return noErr;
}

void Scanner::Record(Transfer t) {
  // Recording off costs nothing in the log, but the callers still build the transfer.
  if (recording_) recording_log_.push_back(std::move(t));
}

// A stall or disconnect due now ends the transfer before the device sees it;
// a short read only fires on a bulk read.
OSStatus Scanner::TakeTransferFault(bool bulkIn, UInt32* shortLength) {
  ++requests_;
  if (faults_.empty()) return noErr;
  Fault& f = faults_.front();
  // A stall with afterRequests 2 lets two transfers through and hits the third. Only the front
  // fault counts down.
  if (f.afterRequests > 0) {
    --f.afterRequests;
    return noErr;
  }
  switch (f.kind) {
    case FaultKind::Disconnect:
      faults_.pop_front();
      connected_ = false;
      return kUSBNoDeviceErr;
    case FaultKind::Stall:
      // A stall lasts for count transfers: 3 goes to 2, then 1, then 0, and leaves the queue with
      // the third.
      if (--f.count <= 0) faults_.pop_front();
      return kUSBPipeStalledErr;
    case FaultKind::ShortRead:
      // On any other transfer the fault stays in front and waits for a bulk read.
      if (!bulkIn) return noErr;
      faults_.pop_front();
      *shortLength /= 2;
      return noErr;
    // The remaining kinds change a command's status, so they stay queued for TakeStatusFault.
    default:
      return noErr;
  }
}

// Status faults replace the status of the next command request (of the
// fault's kind when it names one), which the device then leaves undone.
bool Scanner::TakeStatusFault(UInt8 request, UInt8* status) {
  // During a timed busy spell each command gets the busy answer and the queue is left alone. The
  // freedBy file ends the spell before its time.
  if (busyUntil_ && TickCount() < busyUntil_ &&
      (config_.freedBy.empty() || !Present(config_.freedBy))) {
    *status = kBusy;
    return true;
  }
  busyUntil_ = 0;
  if (faults_.empty() || faults_.front().afterRequests > 0) return false;
  // A copy, because its fields are still read after pop_front has destroyed the queued one.
  Fault f = faults_.front();
  // A fault that names request 0x24 stays in front while other commands pass untouched.
  if (f.request != 0 && f.request != request) return false;
  switch (f.kind) {
    case FaultKind::Busy:
      // With ticks the fault leaves the queue at once and busyUntil_ carries it on; without, it
      // answers busy to count commands.
      if (f.ticks > 0) {
        busyUntil_ = TickCount() + f.ticks;
        faults_.pop_front();
      } else if (--faults_.front().count <= 0) {
        faults_.pop_front();
      }
      *status = kBusy;
      return true;
    case FaultKind::BadStatus:
      faults_.pop_front();
      *status = f.status;
      return true;
    case FaultKind::CheckCondition:
      faults_.pop_front();
      *status = CheckCondition(f.asc, f.ascq);
      return true;
    default:
      return false;
  }
}

// Stores the sense data that a later C0/03 request fetches, and returns the status for the command
// to answer with.
UInt8 Scanner::CheckCondition(UInt8 asc, UInt8 ascq) {
  sense_.fill(0);
  // 0x70 marks a current error in SCSI's fixed format. Sense key 5 is an illegal request and goes
  // with any non-zero code pair; the 10 in byte 7 counts the bytes after it, 18 in total.
  sense_[0] = 0x70;
  sense_[2] = asc == 0 && ascq == 0 ? 0 : 5;
  sense_[7] = 10;
  sense_[12] = asc;
  sense_[13] = ascq;
  return kCheckCondition;
}

// Checks the open state first, then takes an injected fault, then runs the protocol. Failed
// requests go to the log as well, with a count of 0.
OSStatus Scanner::DeviceRequest(USBDevRequest* q, UInt32) {
  std::lock_guard l(lock_);
  Transfer t;
  t.kind = Transfer::Control;
  t.bmRequestType = q->bmRequestType;
  t.bRequest = q->bRequest;
  t.wValue = q->wValue;
  t.wIndex = q->wIndex;
  t.wLength = t.length = q->wLength;
  // Copied before the request runs, so the log holds what was sent even when the request fails.
  if (!DeviceToHost(q->bmRequestType) && q->data)
    t.dataOut.assign(static_cast<UInt8*>(q->data), static_cast<UInt8*>(q->data) + q->wLength);
  OSStatus err = Check(false, 0);
  UInt32 unused = 0;
  if (err == noErr) err = TakeTransferFault(false, &unused);
  if (err == noErr) err = Control(q);
  if (err != noErr) q->count = 0;
  t.moved = q->count;
  t.result = err;
  Record(std::move(t));
  return err;
}

OSStatus Scanner::ReadPipe(UInt8 interfaceIndex, UInt8 pipe, void* buffer, UInt32* count, UInt32) {
  std::lock_guard l(lock_);
  Transfer t;
  t.kind = Transfer::BulkIn;
  t.length = *count;
  // A short-read fault may halve want, while the logged length stays what the caller asked for.
  UInt32 want = *count;
  *count = 0;
  OSStatus err = Check(true, interfaceIndex);
  if (err == noErr && (pipe == 0 || pipe > config_.endpoints.size() || !(config_.endpoints[pipe - 1].address & 0x80)))
    err = kUSBBadArgumentErr;
  if (lineFaultArmed_ && pending_ == Pending::ImageIn && scan_ && scan_->lineBytes > 0 &&
      imagePos_ / scan_->lineBytes >= config_.faultLine) {
    faults_.push_back(*config_.lineFault);
    lineFaultArmed_ = false;
  }
  if (err == noErr) err = TakeTransferFault(true, &want);
  bool in = pending_ == Pending::ImageIn || pending_ == Pending::ShadingIn || pending_ == Pending::GammaIn;
  if (err == noErr && !in) err = kUSBTimeoutErr;  // nothing announced: the device never answers
  if (err == noErr) {
    UInt32 n = std::min(want, pendingLength_);
    auto* out = static_cast<UInt8*>(buffer);
    // The length of a compressed stream is not known beforehand, so these reads are not held to
    // the announced length; the end of the stream closes the transfer.
    if (pending_ == Pending::ImageIn && jpeg_) {
      n = 0;
      if (!ReadCompressed(out, want, &n)) err = kUSBTimeoutErr;  // the stream has ended
      // With the last byte handed over nothing is pending, so another read times out instead of
      // returning zero bytes.
      if (err == noErr && jpeg_->finished && jpeg_->sent == jpeg_->bytes.size()) {
        pending_ = Pending::None;
        EjectPage();
      }
      *count = n;
      t.moved = n;
      t.result = err;
      Record(std::move(t));
      return err;
    }
    if (pending_ == Pending::ImageIn) {
      FillImage(out, n);
      // The read that completes the image still succeeds; the fault is queued after it and meets
      // the transfer that follows.
      if (lineFaultArmed_ && config_.faultLine == Config::kFaultAtImageEnd &&
          imagePos_ == UInt64(scan_->rawLines) * scan_->lineBytes) {
        faults_.push_back(*config_.lineFault);
        lineFaultArmed_ = false;
      }
    } else {
      const std::vector<UInt8>& src = pending_ == Pending::ShadingIn ? shading_[pendingQualifier_] : gamma_[pendingQualifier_];
      // A table shorter than the announced length is filled up with zeros.
      for (UInt32 i = 0; i < n; ++i) out[i] = i < src.size() ? src[i] : 0;
    }
    // One announcement may be read in several pieces; it ends when its last byte is taken.
    pendingLength_ -= n;
    if (pendingLength_ == 0) pending_ = Pending::None;
    *count = n;
  }
  t.moved = *count;
  t.result = err;
  Record(std::move(t));
  return err;
}

OSStatus Scanner::WritePipe(UInt8 interfaceIndex, UInt8 pipe, const void* buffer, UInt32 count, UInt32) {
  std::lock_guard l(lock_);
  Transfer t;
  t.kind = Transfer::BulkOut;
  t.length = count;
  const auto* in = static_cast<const UInt8*>(buffer);
  t.dataOut.assign(in, in + count);
  OSStatus err = Check(true, interfaceIndex);
  if (err == noErr && (pipe == 0 || pipe > config_.endpoints.size() || (config_.endpoints[pipe - 1].address & 0x80)))
    err = kUSBBadArgumentErr;
  UInt32 unused = 0;
  if (err == noErr) err = TakeTransferFault(false, &unused);
  // Data that no command announced is not accepted, and the host sees that as a timeout.
  if (err == noErr && pending_ != Pending::ShadingOut && pending_ != Pending::GammaOut) err = kUSBTimeoutErr;
  if (err == noErr) {
    UInt32 n = std::min(count, pendingLength_);
    auto& dst = pending_ == Pending::ShadingOut ? shading_[pendingQualifier_] : gamma_[pendingQualifier_];
    // Replaces the stored table and never adds to it. A single write ends the transfer even when
    // it is short, and bytes beyond the announced length are dropped.
    dst.assign(in, in + n);
    pending_ = Pending::None;
    t.moved = n;
  }
  t.result = err;
  Record(std::move(t));
  return err;
}

// ---- Protocol -------------------------------------------------------------

OSStatus Scanner::Control(USBDevRequest* q) {
  auto* data = static_cast<UInt8*>(q->data);
  auto reply = [&](const std::vector<UInt8>& bytes) {
    UInt32 n = std::min<UInt32>(q->wLength, UInt32(bytes.size()));
    if (n) std::memcpy(data, bytes.data(), n);
    q->count = n;
  };
  // Status and sense are answered ahead of Execute, so asking for them neither uses up a status
  // fault nor changes the status being asked for.
  if (q->bmRequestType == 0xC0 && q->bRequest == 0x40) {  // command status
    reply({lastStatus_});
    return noErr;
  }
  if (q->bmRequestType == 0xC0 && q->bRequest == 0x03) {  // sense data
    std::vector<UInt8> sense(118, 0);
    std::copy(sense_.begin(), sense_.end(), sense.begin());
    reply(sense);
    return noErr;
  }
  // Register traffic stays out of lastStatus_ too; a request the bridge turns down goes on to
  // Execute.
  if (BridgeChip() && BridgeRequest(q)) return noErr;
  bool statusInData = false;
  UInt8 status = Execute(q, &statusInData);
  if (status == 0xFF) return kUSBPipeStalledErr;  // a request the device does not know
  // Kept for the C0/40 request, through which the host learns how a command went when its own data
  // phase carries no status.
  lastStatus_ = status;
  if (statusInData) reply({status});
  return noErr;
}

// The bridge chip of the 0x30xx family: the emulated parallel port's
// control and data ports (40/0C), register strings of (register, value)
// pairs (40/04 wValue B0), and a register read as a latch (40/04 wValue 04,
// wIndex the register) followed by the value (C0/04 wValue 07). Register 8B
// reads the GPIO lines, the low or the high byte as the last write to 97
// (0B high) or 8B (03 high, 02 low) chose.
bool Scanner::BridgeRequest(USBDevRequest* q) {
  auto* data = static_cast<UInt8*>(q->data);
  q->count = 0;
  if (q->bmRequestType == 0x40 && q->bRequest == 0x0C && (q->wValue == 0x80 || q->wValue == 0x90)) {
    q->count = std::min<UInt32>(q->wLength, 1);
    return true;
  }
  if (q->bRequest != 0x04) return false;
  if (q->bmRequestType == 0x40 && q->wValue == 0xB0) {
    // A trailing byte without a partner is skipped: five bytes make two pairs.
    for (UInt32 i = 0; i + 1 < q->wLength && data; i += 2) WriteRegister(data[i], data[i + 1]);
    q->count = q->wLength;
    return true;
  }
  if (q->bmRequestType == 0x40 && q->wValue == 0x04) {
    readIndex_ = UInt8(q->wIndex);
    q->count = q->wLength;
    return true;
  }
  if (q->bmRequestType == 0xC0 && q->wValue == 0x07 && q->wLength >= 1 && data) {
    // With gpio lines of 0x1234 this gives 0x12 or 0x34. Other registers give back what was last
    // written to them.
    data[0] = readIndex_ == 0x8B ? UInt8(gpioHighByte_ ? config_.gpio >> 8 : config_.gpio) : registers_[readIndex_];
    q->count = 1;
    return true;
  }
  return false;
}

void Scanner::WriteRegister(UInt8 index, UInt8 value) {
  registers_[index] = value;
  // Each write to 97 decides afresh, any value but 0B choosing the low byte. A write to 8B other
  // than 02 or 03 leaves the choice as it was.
  if (index == 0x97) gpioHighByte_ = value == 0x0B;
  if (index == 0x8B && (value == 0x02 || value == 0x03)) gpioHighByte_ = value == 0x03;
}

void Scanner::SetGPIO(UInt16 lines) {
  std::lock_guard l(lock_);
  config_.gpio = lines;
}

UInt8 Scanner::Register(UInt8 index) const {
  std::lock_guard l(lock_);
  return registers_[index];
}

// Runs one command request; answers its status, 0xFF for an unknown request.
UInt8 Scanner::Execute(USBDevRequest* q, bool* statusInData) {
  const UInt8 type = q->bmRequestType, request = q->bRequest;
  auto* data = static_cast<UInt8*>(q->data);
  const UInt8 dataType = UInt8(q->wValue);
  *statusInData = request == 0x26 || request == 0x25 || request == 0x27 || request == 0x29 || request == 0x2B ||
                  (request == 0x28 && dataType == 0x83);
  // The direction is part of the match: 0x24, for one, is known only as a write, and reading it
  // stalls.
  bool known = (type == 0xC0 && (request == 0x12 || request == 0x25 || request == 0x27 || request == 0x29 ||
                                 request == 0x2B || request == 0x26 ||
                                 (request == 0x28 && (dataType >= 0x80 && dataType <= 0x83)) ||
                                 (request == 0x2A && dataType == 0x91))) ||
               (type == 0x40 && (request == 0x24 || request == 0x26 ||
                                 (request == 0x28 && dataType == 0x80) ||
                                 (request == 0x2A && (dataType == 0x81 || dataType == 0x91))));
  // Turned away before the fault check, so an unknown request uses up no status fault.
  if (!known) return 0xFF;
  q->count = 0;
  UInt8 faulted = 0;
  if (TakeStatusFault(request, &faulted)) return faulted;

  auto replyBytes = [&](const std::vector<UInt8>& bytes) {
    UInt32 n = std::min<UInt32>(q->wLength, UInt32(bytes.size()));
    if (n) std::memcpy(data, bytes.data(), n);
    q->count = n;
  };
  // A 24-bit length with its top byte in wValue: 0x01 and a wIndex of 0x86A0 make 0x186A0, or
  // 100000 bytes.
  const UInt32 longLength = (UInt32(q->wValue & 0xFF) << 16) | q->wIndex;
  switch (request) {
    case 0x12:
      replyBytes(InquiryData());
      return kGood;
    case 0x24:
      // SetWindowData reads fixed offsets without checking them, so the length has to be checked
      // here.
      if (q->wLength < 69) return CheckCondition(0x26, 0x00);
      SetWindowData(data, q->wLength);
      q->count = q->wLength;
      // No scan after the call means that the window was rejected.
      return scan_ ? kGood : CheckCondition(0x26, 0x00);
    case 0x26:
      if (type != 0xC0) return CheckCondition(0x20, 0x00);
      if (longLength == 0) {  // ends the image transfer
        pending_ = Pending::None;
        imagePos_ = 0;
        EjectPage();
        return kGood;
      }
      if (!scan_) return CheckCondition(0x2C, 0x00);
      // Counts from what has been read so far: of 100 lines of 300 bytes with 29000 read, at most
      // 1000 more can be announced.
      if (imagePos_ + longLength > UInt64(scan_->rawLines) * scan_->lineBytes) return CheckCondition(0x00, 0x05);
      // A calibration read does not use up the page in the feeder.
      if (!scan_->shading) pageRead_ = true;
      // One encoder serves the image across several announcements, and the next valid window drops
      // it.
      if (scan_->compressed && !jpeg_) jpeg_ = std::make_unique<Jpeg>();
      pending_ = Pending::ImageIn;
      pendingLength_ = longLength;
      return kGood;
    case 0x2B:
    case 0x29:
      pending_ = request == 0x2B ? Pending::ShadingIn : Pending::ShadingOut;
      pendingQualifier_ = UInt8(q->wValue >> 8);
      // Shading lengths come from wIndex alone and end at 65535; gamma lengths use the 24-bit
      // form.
      pendingLength_ = q->wIndex;
      return kGood;
    case 0x25:
    case 0x27:
      pending_ = request == 0x25 ? Pending::GammaIn : Pending::GammaOut;
      pendingQualifier_ = UInt8(q->wValue >> 8);
      pendingLength_ = longLength;
      return kGood;
    case 0x28:
      switch (dataType) {
        case 0x80:
          if (type != 0xC0) return CheckCondition(0x20, 0x00);
          if (!scan_) return CheckCondition(0x2C, 0x00);
          replyBytes(ImageInfo(q->wLength));
          return kGood;
        case 0x81: {
          const std::array<UInt8, 9> status = StatusLocked();
          replyBytes(std::vector<UInt8>(status.begin(), status.end()));
          return kGood;
        }
        case 0x82:
          if ((q->wValue >> 8) > 2) return CheckCondition(0x24, 0x00);
          replyBytes(AttributeBlock(UInt8(q->wValue >> 8)));
          return kGood;
        default:  // 0x83, image status: busy while the lamp warms up
          if (!scan_) return CheckCondition(0x2C, 0x00);
          // Paper comes before the lamp, so an empty feeder shows at once. The set number of busy
          // polls starts to count down only when the lamp is warm.
          if (scan_->noPaper) return CheckCondition(0x3A, 0x00);
          if (WarmUpLeftLocked() > 0) return kBusy;
          if (pollsLeft_ > 0) {
            --pollsLeft_;
            return kBusy;
          }
          return kGood;
      }
    default:  // 0x2A
      if (dataType == 0x81) {
        WriteStatusLocked(data, q->wLength);
        q->count = std::min<UInt32>(q->wLength, 9);
        return kGood;
      }
      if (type == 0xC0) {
        replyBytes(std::vector<UInt8>(controlBits_.begin(), controlBits_.end()));
      } else {
        // No more is stored than the control bits can hold, though the whole length is reported as
        // taken.
        std::memcpy(controlBits_.data(), data, std::min<size_t>(q->wLength, controlBits_.size()));
        q->count = q->wLength;
      }
      return kGood;
  }
}

// Works out the line layout, colour delays and sampling from a window description. d must hold at
// least the 45 bytes read here, which Execute makes sure of.
void Scanner::SetWindowData(const UInt8* d, UInt32 length) {
  window_.assign(d, d + length);
  // Cleared first and set again only at the end, so each early return leaves no scan and Execute
  // can report the rejected window.
  scan_.reset();
  pending_ = Pending::None;
  imagePos_ = 0;
  // Marks the line cache as empty; otherwise a line of the former window could be served for the
  // new one.
  cachedLine_ = UINT32_MAX;
  auto s = std::make_unique<Scan>();
  const UInt32 base = config_.baseResolution;
  s->xres = be::Get16(d + 10);
  s->yres = be::Get16(d + 12);
  s->left = be::Get32(d + 14);
  UInt32 width = be::Get32(d + 22), length32 = be::Get32(d + 26);
  s->composition = d[33];
  s->bits = d[34];
  s->shading = (d[39] & 0x20) != 0;
  s->multi = d[44] > 1 ? d[44] : 1;
  // Past this check the resolutions, sizes and depth are non-zero and inside the device's limits,
  // which the divisions and shifts further on rely on.
  if (s->xres == 0 || s->yres == 0 || s->xres > config_.maxXResolution || s->yres > config_.maxYResolution ||
      width == 0 || length32 == 0 || s->left + width > config_.maxWidth || s->bits == 0 || s->bits > 16)
    return;
  // A width of 5100 at base 600 and 300 dpi gives 2550 pixels. The product is taken in 64 bits
  // because a 32-bit length times yres can overflow.
  s->pixels = UInt32(UInt64(width) * s->xres / base);
  s->lines = UInt32(UInt64(length32) * s->yres / base);
  // A small window at a low resolution can round down to nothing.
  if (s->pixels == 0 || s->lines == 0) return;
  s->colour = s->composition == 5;
  s->lineSequential = s->colour && config_.colourFormat == 3;
  s->sampleBytes = s->bits > 8 ? 2 : 1;
  // For 100 pixels at 8 bits, line-sequential colour takes 3 * (2 + 100) = 306 bytes with a
  // two-byte head on each sub-line, interleaved colour 300 and grey 100. One-bit lines round up to
  // 13 bytes.
  if (s->bits == 1)
    s->lineBytes = (s->pixels + 7) / 8;
  else if (s->lineSequential)
    s->lineBytes = 3 * (2 + s->pixels * s->sampleBytes);
  else
    s->lineBytes = s->pixels * s->sampleBytes * (s->colour ? 3 : 1);
  if (!s->shading) {
    if (s->colour && !s->lineSequential) {
      // The spacing is in base units: 8 at base 600 and 300 dpi is 4 lines, so red lags by 8,
      // green by 4 and blue not at all.
      UInt16 d1 = UInt16(config_.lineSpacing * s->yres / base);
      s->delay[0] = UInt16(2 * d1);
      s->delay[1] = d1;
    }
    // At low resolutions the division can give 0; the offset is kept to at least one line.
    if (config_.evenOdd) s->evenOdd = UInt16(std::max<UInt32>(1, config_.evenOddSpacing * s->yres / base));
  }
  if (!s->shading) {
    // scanned_ shares ownership of the page, so it can still be rendered after EjectPage has taken
    // it out of the feeder.
    scanned_ = feederLoaded_ ? (feeder_.empty() ? nullptr : feeder_.front()) : config_.original;
    s->noPaper = feederLoaded_ && feeder_.empty();
    s->compressed = config_.compression && s->colour && s->bits == 8 && !s->lineSequential;
  }
  jpeg_.reset();
  if (s->compressed) {  // colours aligned in the device, one line a line
    s->delay[0] = s->delay[1] = s->delay[2] = 0;
    s->evenOdd = 0;
    s->multi = 1;
  }
  // Rows kept from the former window have another width or original and must not be found again.
  rowsCount_ = 0;
  if (scanned_ && !s->shading) {
    double left = double(s->left) / base;
    // A mirrored sensor counts from the far edge: on a glass 8.5 inches wide, a window 3 inches
    // wide at 1 inch starts 4.5 inches in. RawLine then turns the pixels round.
    if (config_.mirrored) left = double(config_.maxWidth) / base - left - double(s->pixels) / s->xres;
    s->sampling = {left, double(be::Get32(d + 18)) / base, double(s->xres), double(s->yres), s->pixels, s->lines};
    // A transparent original needs the lamp of bit 0x02, others that of bit 0x01. This is settled
    // when the window is set, so a lamp switched later does not count until the next window.
    s->lit = (status_[0] & (scanned_->Transparent() ? 0x02 : 0x01)) != 0;
  }
  if (s->lineSequential && config_.redLead && !s->shading) {
    for (UInt32 y = 0; y < s->lines; ++y)
      for (int c = 0; c < 3; ++c) s->order.push_back({c, y});
    const SInt64 lead = config_.redLead;
    // Red sorts as if it were lead lines earlier, and the stable sort keeps ties in their first
    // order. A lead of 2 sends R0 R1 G0 B0 R2 G1 B1 R3 and so on.
    std::stable_sort(s->order.begin(), s->order.end(), [&](const auto& a, const auto& b) {
      return SInt64(a.second) - (a.first == 0 ? lead : 0) < SInt64(b.second) - (b.first == 0 ? lead : 0);
    });
  }
  UInt32 most = std::max({s->delay[0], s->delay[1], s->delay[2]});
  // The extra lines let the most delayed colour reach its last image line: 100 lines with a delay
  // of 8, an even/odd offset of 1 and multi 2 make 2 * 109 = 218.
  s->rawLines = s->multi * (s->lines + most + s->evenOdd);
  scan_ = std::move(s);
  pollsLeft_ = config_.warmUpPolls;
}

void Scanner::OverrideImageInfo(std::vector<UInt8> bytes) {
  std::lock_guard l(lock_);
  imageInfoOverride_ = std::move(bytes);
}

std::vector<UInt8> Scanner::ImageInfo(UInt32 length) const {
  // An override replaces the computed block for any window, cut to the requested length but never
  // padded.
  if (!imageInfoOverride_.empty()) {
    std::vector<UInt8> b = imageInfoOverride_;
    b.resize(std::min<std::size_t>(length, b.size()));
    return b;
  }
  std::vector<UInt8> b(26, 0);
  be::Put32(&b[0], scan_->pixels);
  be::Put32(&b[4], scan_->lineBytes);
  be::Put32(&b[8], scan_->rawLines);
  for (int c = 0; c < 3; ++c) be::Put16(&b[16 + 2 * c], scan_->delay[c]);
  be::Put16(&b[22], scan_->evenOdd);
  b.resize(std::min<UInt32>(length, 26));
  return b;
}

// One raw line as the sensor delivers it (see the header for the layout).
void Scanner::RawLine(UInt32 raw, UInt8* d) {
  const Scan& s = *scan_;
  // One-bit pixels are only ORed in, and the second head byte of a sub-line is not written below,
  // so the line has to start out as zeros.
  std::memset(d, 0, s.lineBytes);
  const SInt64 line = raw / s.multi;
  const UInt32 maxValue = (1u << s.bits) - 1;
  // The lamp is lit while a lamp is selected (byte 0 bits 0-1) or it is
  // switched on (byte 1 bit 4).
  const bool lampOn = (status_[1] & 0x10) != 0 || (status_[0] & 0x03) != 0;
  const int channels = s.colour ? 3 : 1;
  // 16-bit sample of output pixel x, channel c, image line y.
  auto sample = [&](UInt32 x, int c, SInt64 y) -> UInt32 {
    // The delays move y outside the image at its top and bottom, where the sample reads as black.
    if (y < 0 || y >= SInt64(s.lines)) return 0;
    const UInt32 at = config_.mirrored ? s.pixels - 1 - x : x;
    // Multiplying by 257 spreads 8 bits over 16 exactly: 255 becomes 65535.
    if (!scanned_) return PatternSample(at, UInt32(y), c) * 257u;
    if (!s.lit) return 0;
    return OriginalRow(UInt32(y))[3 * at + (channels == 3 ? c : 1)];
  };
  auto value = [&](UInt32 x, int c) -> UInt32 {
    // Calibration lines ignore the original. With a white level of 0xF000 the pixels run from 240
    // down to 233 and start again; with the lamp off they read 4.
    if (s.shading) return (lampOn ? ((config_.whiteLevel >> 8) - x % 8) : 4) * 257u;
    SInt64 y = line - s.delay[c];
    // When left is even, the odd pixels are the ones that lag.
    if (s.evenOdd && ((x & 1) != (s.left & 1))) y -= s.evenOdd;
    return sample(x, c, y);
  };
  auto put = [&](UInt8* at, UInt32 v16) {
    // The product fits in 32 bits even for 65535 * 65535. White becomes 4095 at 12 bits; samples
    // of a byte or less keep their top bits, so white becomes 63 at 6 bits.
    if (s.sampleBytes == 2)
      be::Put16(at, UInt16(v16 * maxValue / 65535));
    else
      *at = UInt8(v16 >> (16 - s.bits));
  };
  if (s.bits == 1) {
    // A set bit is a light pixel, and the leftmost pixel lies in the top bit.
    for (UInt32 x = 0; x < s.pixels; ++x)
      if (value(x, 0) >= 32768) d[x / 8] |= UInt8(0x80 >> (x % 8));
  } else if (s.lineSequential) {
    const UInt32 sub = s.lineBytes / 3;
    for (int slot = 0; slot < 3; ++slot) {
      // Counts the sub-lines through the whole stream. Without a red lead the order is empty, and
      // the slots run red, green, blue of the same line.
      const std::size_t at = 3 * std::size_t(line) + slot;
      const bool reordered = at < s.order.size();
      const int c = reordered ? s.order[at].first : slot;
      // The colour's letter heads each sub-line, so a reader can tell the colours apart whatever
      // their order.
      d[slot * sub] = "RGB"[c];
      for (UInt32 x = 0; x < s.pixels; ++x)
        put(d + slot * sub + 2 + x * s.sampleBytes, reordered ? sample(x, c, s.order[at].second) : value(x, c));
    }
  } else if (scanned_ && s.lit && !s.shading) {
    // Rows of the original for each channel and parity, fetched from the
    // newest line down so no fetch moves a row fetched before it.
    const UInt16* rows[3][2] = {};
    for (int c = channels == 3 ? 2 : 0; c >= 0; --c)
      for (int odd = 0; odd < 2; ++odd) {
        const SInt64 y = line - s.delay[c] - (odd ? s.evenOdd : 0);
        // A pointer left null marks a line outside the image, which is sent as black.
        if (y >= 0 && y < SInt64(s.lines)) rows[c][odd] = OriginalRow(UInt32(y));
      }
    const int first = channels == 3 ? 0 : 1;  // grey reads green
    if (!config_.mirrored && !s.evenOdd && (s.bits == 8 || s.bits == 16)) {
      // Whole bytes from a sensor read left to right; channels with no row
      // read a dark row.
      const UInt16* from[3] = {};
      for (int c = 0; c < channels; ++c) {
        // This row only ever holds zeros, so one made for a wide window serves narrower ones as it
        // is.
        if (!rows[c][0] && darkRow_.size() < 3 * std::size_t(s.pixels)) darkRow_.assign(3 * std::size_t(s.pixels), 0);
        from[c] = (rows[c][0] ? rows[c][0] : darkRow_.data()) + first + c;
      }
      if (channels == 3 && s.bits == 8) {
        // from points at each channel's own first sample; taking the offsets off again makes the
        // three point at the start of their rows.
        const UInt16* const rgb[3] = {from[0], from[1] - 1, from[2] - 2};
        const std::size_t samples = 3 * std::size_t(s.pixels);
        lineWords_.resize(samples);
        colourrows::Interleave<UInt16, 1>(rgb, lineWords_.data(), samples);
        NarrowToHighBytes(lineWords_.data(), d, samples);
      } else
        for (UInt32 x = 0; x < s.pixels; ++x)
          for (int c = 0; c < channels; ++c) {
            const UInt16 v = from[c][3 * x];
            if (s.bits == 8) d[x * channels + c] = UInt8(v >> 8);
            else be::Put16(d + 2 * (x * channels + c), v);
          }
      return;
    }
    for (UInt32 x = 0; x < s.pixels; ++x) {
      const UInt32 at = 3 * (config_.mirrored ? s.pixels - 1 - x : x);
      // Picks the delayed row for pixels whose parity differs from left, the same rule that value
      // applies.
      const int odd = s.evenOdd && ((x & 1) != (s.left & 1));
      for (int c = 0; c < channels; ++c) {
        const UInt16* row = rows[c][odd];
        put(d + (x * channels + c) * s.sampleBytes, row ? row[at + first + c] : 0);
      }
    }
  } else {
    // Pattern pages, originals without their lamp and calibration lines are built sample by
    // sample.
    for (UInt32 x = 0; x < s.pixels; ++x)
      for (int c = 0; c < channels; ++c) put(d + (x * channels + c) * s.sampleBytes, value(x, c));
  }
}

// Gives image row y without delays or repeats, three channels a pixel, as the encoder wants it.
// Samples are the high bytes of the rendered words, and black when the original's lamp is not
// selected.
void Scanner::ImageRow8(UInt32 y, UInt8* rgb) {
  const Scan& s = *scan_;
  for (UInt32 x = 0; x < s.pixels; ++x)
    for (int c = 0; c < 3; ++c) {
      UInt32 v = PatternSample(x, y, c);
      if (scanned_) v = s.lit ? OriginalRow(y)[3 * x + c] >> 8 : 0;
      rgb[3 * x + c] = UInt8(v);
    }
}

// Encodes eight lines (one row of 8 x 8 blocks, ended by its restart marker)
// at a time until the read can be met or the image is done.
bool Scanner::ReadCompressed(UInt8* out, UInt32 want, UInt32* got) {
  Jpeg& j = *jpeg_;
  const Scan& s = *scan_;
  // Built before setjmp, so that a jump out of the library skips no destructor and the buffer is
  // freed on return.
  std::vector<UInt8> rows(std::size_t(s.pixels) * 3 * 8);
  if (j.broken) return false;
  // A library error lands here. The broken mark makes later reads fail at once and keeps them away
  // from the damaged encoder.
  if (setjmp(j.failed)) {
    j.broken = true;
    return false;
  }
  // True on the first read only: after that lines have been encoded, even if the library has not
  // yet passed on a block.
  if (j.nextLine == 0 && !j.finished && j.bytes.empty()) {
    jpeg_create_compress(&j.info);
    j.info.dest = &j.destination;
    j.info.image_width = s.pixels;
    j.info.image_height = s.lines;
    j.info.input_components = 3;
    j.info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&j.info);
    jpeg_set_quality(&j.info, 90, TRUE);
    // Without chroma subsampling a row of blocks is eight lines high; the library's default for
    // colour would make it sixteen.
    for (int c = 0; c < 3; ++c) j.info.comp_info[c].h_samp_factor = j.info.comp_info[c].v_samp_factor = 1;
    j.info.restart_in_rows = 1;
    jpeg_start_compress(&j.info, TRUE);
  }
  // Output arrives in blocks of 4096 bytes, so one turn may add nothing to bytes; finishing the
  // image brings out the remainder.
  while (!j.finished && j.bytes.size() - j.sent < want) {
    // An image of 20 lines goes in as 8, 8 and 4; the library fills up the last row of blocks
    // itself.
    const UInt32 n = std::min<UInt32>(8, s.lines - j.nextLine);
    JSAMPROW pointers[8];
    for (UInt32 k = 0; k < n; ++k) {
      pointers[k] = rows.data() + std::size_t(k) * s.pixels * 3;
      ImageRow8(j.nextLine + k, pointers[k]);
    }
    jpeg_write_scanlines(&j.info, pointers, n);
    j.nextLine += n;
    if (j.nextLine == s.lines) {
      jpeg_finish_compress(&j.info);
      j.finished = true;
    }
  }
  const std::size_t left = j.bytes.size() - j.sent;
  if (left == 0) return false;
  *got = UInt32(std::min<std::size_t>(want, left));
  std::memcpy(out, j.bytes.data() + j.sent, *got);
  j.sent += *got;
  return true;
}

// Rows are rendered a strip at a time and kept while the colour delays,
// the even/odd offset and a red lead may still ask for them.
const UInt16* Scanner::OriginalRow(UInt32 y) {
  const Scan& s = *scan_;
  const std::size_t width = 3 * std::size_t(s.pixels);
  if (y < rowsFirst_ || y >= rowsFirst_ + rowsCount_) {
    // As far back as a raw line can reach from the newest row it needs.
    const UInt32 keep = std::max({s.delay[0], s.delay[1], s.delay[2]}) + s.evenOdd + config_.redLead;
    // Moving forward, the strip starts keep rows above y; going back, it starts at y itself. With
    // keep 8 and rows 0 to 39 held, row 40 gives a strip of rows 32 to 71.
    const UInt32 first = y >= rowsFirst_ + rowsCount_ && y > keep ? y - keep : y;
    const UInt32 end = std::min(first + keep + kStripLines, s.lines);
    UInt32 kept = first;  // rows from the last strip that stay
    if (first >= rowsFirst_ && first < rowsFirst_ + rowsCount_) {
      kept = rowsFirst_ + rowsCount_;
      // In that example rows 32 to 39 move to the front and only 40 to 71 are rendered. The two
      // ranges may overlap, hence memmove.
      std::memmove(rows_.data(), rows_.data() + (first - rowsFirst_) * width, (kept - first) * width * sizeof(UInt16));
    }
    // The size depends on the window alone, so later calls do not reallocate and the row pointers
    // RawLine holds stay in the same buffer.
    rows_.resize((keep + kStripLines) * width);
    originals::Strip strip{kept, end - kept, rows_.data() + (kept - first) * width};
    scanned_->Render(s.sampling, strip);
    rowsFirst_ = first;
    rowsCount_ = end - first;
  }
  // The pointer keeps its meaning only until a later fetch slides the strip.
  return rows_.data() + (y - rowsFirst_) * width;
}

void Scanner::FillImage(UInt8* out, UInt32 length) {
  const UInt32 L = scan_->lineBytes;
  while (length > 0) {
    UInt32 line = UInt32(imagePos_ / L), offset = UInt32(imagePos_ % L);
    if (offset == 0 && length >= L && line != cachedLine_) {
      // A whole line asked for goes straight to the reader.
      RawLine(line, out);
      out += L;
      length -= L;
      imagePos_ += L;
      continue;
    }
    // A line read in several small pieces is built once and then copied from the cache.
    if (line != cachedLine_) {
      lineCache_.resize(L);
      RawLine(line, lineCache_.data());
      cachedLine_ = line;
    }
    UInt32 n = std::min(length, L - offset);
    std::memcpy(out, lineCache_.data() + offset, n);
    out += n;
    length -= n;
    imagePos_ += n;
  }
  if (imagePos_ == UInt64(scan_->rawLines) * L) EjectPage();
}

// Builds the test pattern as a reader should have it once the lines are in order: no delays or
// colour heads, and samples above 8 bits with the high byte first.
std::vector<UInt8> TestPage(UInt32 pixels, UInt32 lines, int channels, int depth, bool darkSet) {
  // Scales full white to full white: at 12 bits 255 becomes 255 * 4095 / 255 = 4095.
  auto scaled = [&](UInt32 v8) { return depth > 8 ? v8 * ((1u << depth) - 1) / 255 : v8; };
  std::vector<UInt8> page;
  for (UInt32 y = 0; y < lines; ++y) {
    if (depth == 1) {
      std::vector<UInt8> bits((pixels + 7) / 8, 0);
      // darkSet decides whether a 1 bit stands for a dark pixel, one below 128, or for a light
      // one.
      for (UInt32 x = 0; x < pixels; ++x)
        if ((PatternSample(x, y, 0) < 128) == darkSet) bits[x / 8] |= UInt8(0x80 >> (x % 8));
      page.insert(page.end(), bits.begin(), bits.end());
      continue;
    }
    for (UInt32 x = 0; x < pixels; ++x)
      for (int c = 0; c < channels; ++c) {
        const UInt32 v = scaled(PatternSample(x, y, c));
        if (depth > 8) page.push_back(UInt8(v >> 8));
        page.push_back(UInt8(v));
      }
  }
  return page;
}

std::ostream& operator<<(std::ostream& out, const Transfer& t) {
  // Saved because the number base and letter case would otherwise stay changed for whatever the
  // caller prints next.
  std::ios_base::fmtflags flags = out.flags();
  out << std::hex << std::uppercase << std::setfill('0');
  // An inquiry of 96 bytes prints as C0/12 v=0000 i=0000 l=96, with the codes in hexadecimal and
  // the length in decimal.
  if (t.kind == Transfer::Control)
    out << std::setw(2) << int(t.bmRequestType) << '/' << std::setw(2) << int(t.bRequest) << " v=" << std::setw(4)
        << t.wValue << " i=" << std::setw(4) << t.wIndex << std::dec << " l=" << t.wLength;
  else
    out << (t.kind == Transfer::BulkIn ? "in " : "out ") << std::dec << t.length;
  if (!t.dataOut.empty()) {
    out << ':' << std::hex;
    for (size_t i = 0; i < t.dataOut.size() && i < 16; ++i) out << ' ' << std::setw(2) << int(t.dataOut[i]);
    if (t.dataOut.size() > 16) out << " ...";
  }
  out.flags(flags);
  return out;
}

// ---- Originals and the programs' scanner ---------------------------------

bool OriginalNamed(const std::string& name, std::shared_ptr<const Original>* original) {
  using originals::FilmKind;
  // The name stripes succeeds with a null original, for which the scanner draws its own pattern.
  // An unknown name leaves the caller's pointer as it was.
  if (name == "stripes")
    *original = nullptr;
  else if (name == "chart")
    *original = std::make_shared<originals::Chart>();
  else if (name == "negative")
    *original = std::make_shared<originals::Film>(FilmKind::ColourNegative);
  else if (name == "slide")
    *original = std::make_shared<originals::Film>(FilmKind::Slide);
  else if (name == "bw-negative")
    *original = std::make_shared<originals::Film>(FilmKind::BlackWhiteNegative);
  else
    return false;
  return true;
}

Config ConfigFromEnvironment() {
  Config config;
  const char* name = std::getenv("SUITE_SIM_ORIGINAL");
  if (!name || !OriginalNamed(name, &config.original)) {
    if (name)
      std::fprintf(stderr, "simulated scanner: no original named \"%s\"; the chart lies on it\n",
                   Printable(name).c_str());
    OriginalNamed("chart", &config.original);
  }
  if (const char* fault = std::getenv("SUITE_SIM_FAULT")) {
    // What each kind does where a scan takes it: the engine's retries see
    // one busy answer or one stalled transfer through, so those last.
    static constexpr struct {
      const char* name;
      Fault fault;
    } kFaults[] = {
        {"busy", {FaultKind::Busy, 1, Config::kBusyFaultTicks}},
        {"stall", {FaultKind::Stall, 1000}},
        {"short-read", {FaultKind::ShortRead}},
        {"bad-status", {FaultKind::BadStatus, 1, 0, 0x55}},
        {"check-condition", {FaultKind::CheckCondition, 1, 0, 0, 0x3A, 0x00}},
        {"disconnect", {FaultKind::Disconnect}},
    };
    const std::string text = fault;
    const std::size_t at = text.find('@');
    bool valid = at != std::string::npos;
    unsigned long line = Config::kFaultAtImageEnd;  // KIND@end: once the whole image is read
    if (valid && text.compare(at + 1, std::string::npos, "end") != 0) {
      char* end = nullptr;
      line = std::strtoul(text.c_str() + at + 1, &end, 10);
      // The whole text after the @ has to be a number below the value that stands for the image's
      // end.
      valid = end != text.c_str() + at + 1 && *end == 0 && line < Config::kFaultAtImageEnd;
    }
    for (const auto& k : kFaults)
      if (valid && text.compare(0, at, k.name) == 0 && std::strlen(k.name) == at) {
        config.lineFault = k.fault;
        config.faultLine = UInt32(line);
      }
    // Any mistake in the text ends here: it is reported, and the scanner runs without a fault.
    if (!config.lineFault)
      std::fprintf(stderr,
                   "simulated scanner: fault \"%s\" is not KIND@LINE or KIND@end (busy, stall, short-read, bad-status, "
                   "check-condition or disconnect)\n",
                   Printable(fault).c_str());
  }
  // Read after the fault, whose ticks it replaces: 2.5 seconds become 150.
  if (const char* busy = std::getenv("SUITE_SIM_BUSY")) {
    char* end = nullptr;
    const double seconds = std::strtod(busy, &end);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (end == busy || *end != 0 || !(seconds > 0 && seconds <= 3600))
      std::fprintf(stderr,
                   "simulated scanner: busy time \"%s\" is not a number of seconds above 0 and at most 3600\n",
                   Printable(busy).c_str());
    else if (!config.lineFault || config.lineFault->kind != FaultKind::Busy)
      std::fprintf(stderr, "simulated scanner: busy time \"%s\" is not used: SUITE_SIM_FAULT sets no busy fault\n",
                   Printable(busy).c_str());
    else
      config.lineFault->ticks = UInt32(seconds * 60);
  }
  if (const char* warmUp = std::getenv("SUITE_SIM_WARMUP")) {
    char* end = nullptr;
    const double seconds = std::strtod(warmUp, &end);
    if (end != warmUp && *end == 0 && seconds >= 0 && seconds <= 3600)
      config.warmUpSeconds = seconds;
    else
      std::fprintf(stderr, "simulated scanner: warm-up \"%s\" is not 0 to 3600 seconds\n", Printable(warmUp).c_str());
  }
  if (const char* warmed = std::getenv("SUITE_SIM_WARMED")) config.warmedBy = warmed;
  if (const char* freed = std::getenv("SUITE_SIM_FREED")) config.freedBy = freed;
  // Has to come after the warm-up time is read, since a cold lamp starts with the whole of it
  // ahead.
  if (const char* lamp = std::getenv("SUITE_SIM_LAMP")) {
    if (std::strcmp(lamp, "cold") == 0)
      config.warmUpLeft = config.warmUpSeconds;  // switched on as the program starts
    else if (std::strcmp(lamp, "warm") != 0)
      std::fprintf(stderr, "simulated scanner: lamp \"%s\" is not cold or warm\n", Printable(lamp).c_str());
  }
  return config;
}

// ---- Backend --------------------------------------------------------------

std::shared_ptr<Scanner> Simulator::Attach(const Config& config) {
  std::lock_guard l(lock_);
  scanners_.push_back(std::make_shared<Scanner>(config));
  return scanners_.back();
}

void Simulator::Detach(const std::shared_ptr<Scanner>& scanner) {
  // The scanner may live on in other hands after it leaves the list; from here its calls answer
  // that the device is gone.
  scanner->Disconnect();
  std::lock_guard l(lock_);
  std::erase(scanners_, scanner);
}

std::vector<std::shared_ptr<Scanner>> Simulator::Scanners() const {
  std::lock_guard l(lock_);
  return scanners_;
}

OSStatus Simulator::Enumerate(std::vector<std::shared_ptr<TBUSBDevice>>* devices) {
  // This lock is held while Connected takes each scanner's own, so code that holds a scanner's
  // lock must not call into the simulator.
  std::lock_guard l(lock_);
  devices->clear();
  for (auto& s : scanners_)
    if (s->Connected()) devices->push_back(s);
  return noErr;
}

// Shares the simulator with the USB Manager, so the caller can attach and detach scanners while it
// is in use.
std::shared_ptr<Simulator> Install() {
  auto sim = std::make_shared<Simulator>();
  TBUSBSetBackend(sim);
  return sim;
}

}  // namespace simscanner

// The "simulated" setting of the USB Manager: one scanner of the default
// configuration attached.
extern "C" __attribute__((visibility("default"))) TBUSBBackend* TBUSBCreateSimulatorBackend() {
  // Nothing here keeps hold of the object, so freeing it falls to the caller.
  auto* sim = new simscanner::Simulator;
  sim->Attach(simscanner::ConfigFromEnvironment());
  return sim;
}
