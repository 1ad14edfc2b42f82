// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated scanner: in-process USB devices that answer the scanner's
// command protocol byte for byte, for tests and for running the suite
// without hardware.
//
// The protocol, as the engine's transport speaks it: vendor control requests
// on the default pipe carry the command blocks; a request's status is either
// the first byte of its own data stage or the answer of the command-status
// request (C0/40); image, shading and gamma data move on the bulk pipes after
// a request that announces the length; sense data come from C0/03 after a
// check condition (status 2). Status bytes: 0 good, 2 check condition, 8 busy.
//
// What the scanner scans is the original placed on it (Config::original,
// the chart, a film holder: see simscanner/originals/), sampled over the
// window at its resolutions; grey scans read the green channel. Without
// one it scans the stripe test page, whose values have a closed form:
// output pixel x of output line y, channel c (0 red or grey, 1 green, 2 blue)
// has the 8-bit value PatternSample(x, y, c). Samples are 16-bit before they
// are cut to the window's depth (the top bits for 8 bits and less, scaled
// for deeper samples, which travel as 16-bit big-endian words); line art is
// 1 where the sample is at least half, most significant bit first. An
// original on the transparency unit shows only with the transparency lamp
// selected (status byte 0 bit 1), one on the glass only with the reflective
// lamp (bit 0); otherwise the scan is black.
// Raw lines carry the colour delays (red 2d, green d, blue 0 lines, d the
// colour line spacing at the window's Y resolution) and, with even/odd
// sensors, the odd pixels one delay later than the even ones (the other way
// round for an odd window left edge).
//
// A mirrored model (Config::mirrored, attribute byte 1 bit 0) counts window
// positions from the right edge of the glass and sends each line right to
// left; the engine turns them round.
//
// The document feeder, once loaded (Config::feederPages, LoadFeeder), holds
// a stack of originals: each scan reads the top page and ejects it once its
// image is read or the transfer ends; status byte 5 bit 1 says paper is
// loaded, and a scan started on an empty feeder ends with a check condition
// (medium not present, 3A/00).
//
// A compressing model (Config::compression, attribute byte 36 bit 0) sends
// each 8-bit colour image as a baseline JPEG stream with a restart marker
// after every eight lines, its colours aligned (no delays); the image read
// request announces the uncompressed size, bulk reads deliver the stream
// as it is made, and a read past its end fails. Nothing in the protocol
// switches this per scan, so such a model compresses every 8-bit colour
// image.
//
// The lamp warms up: after it is switched on (status byte 0 bits 0-1 from
// clear to set) the image-status request answers busy for the warm-up time,
// on the toolbox clock.
//
// Faults are injected per device and fire in order; a recording lists every
// request the device saw, with its setup fields and outgoing data.
#pragma once

#include <simscanner/originals/Original.h>
#include <toolbox/USB.h>

#include <array>
#include <deque>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace simscanner {

// The maker's USB vendor identifier the simulated devices report.
constexpr UInt16 kDefaultVendor = 0xF0E1;

// The lamp's warm-up: as long as a real scanner's, and short enough for
// tests and demonstrations (the default).
constexpr double kLampWarmUpSeconds = 180;
constexpr double kDemoWarmUpSeconds = 3;
// How long a lamp that is warm when the device is attached has been on.
constexpr int kWarmLampMinutes = 15;

using Original = originals::Original;

struct Endpoint {
  UInt8 address;  // bit 7 set for IN
  UInt8 transferType;
  UInt16 maxPacketSize;
};

enum class FaultKind {
  Busy,            // status 8 for `count` answers, or for `ticks` ticks when ticks > 0
  Stall,           // the next `count` transfers fail with kUSBPipeStalledErr
  ShortRead,       // the next bulk read delivers half of what it asks for
  BadStatus,       // the next status answer is `status`
  CheckCondition,  // the next status answer is 2, with sense asc/ascq
  Disconnect,      // the device goes away for good
};

struct Fault {
  FaultKind kind;
  int count = 1;
  UInt32 ticks = 0;
  UInt8 status = 0;
  UInt8 asc = 0;
  UInt8 ascq = 0;
  int afterRequests = 0;  // requests (control or bulk) to let pass first
  // Status faults only: the command request (bRequest: 0x24 set window,
  // 0x29 shading out ...) that takes the fault; 0 the next one of any kind.
  // Other requests pass meanwhile.
  UInt8 request = 0;
};

struct Config {
  // USB identity.
  UInt16 vendor = kDefaultVendor;
  UInt16 product = 0x20B4;
  UInt8 deviceClass = 0xFF;
  UInt8 deviceSubClass = 3;
  std::vector<Endpoint> endpoints{{0x81, kUSBBulk, 512}, {0x02, kUSBBulk, 512}, {0x83, kUSBInterrupt, 8}};
  UInt8 configurations = 1;
  // INQUIRY.
  std::string vendorName = "SIMULATE";
  std::string productName = "Sim Scanner R26";
  std::string revision = "1.41";  // four characters
  UInt8 modelCode = 0xB4;
  // Attribute block.
  UInt8 colourFormat = 1;  // 1 pixel-interleaved, 3 line-sequential with colour tags
  UInt8 lineSpacing = 8;   // colour line spacing in lines of the base resolution
  bool evenOdd = false;
  UInt8 evenOddSpacing = 4;  // in lines of the base resolution
  UInt16 baseResolution = 1600;
  UInt16 maxXResolution = 3200;
  UInt16 maxYResolution = 3200;
  UInt16 maxWidth = 13600;   // base-resolution pixels
  UInt16 maxLength = 18720;  // base-resolution pixels
  UInt8 converter = 0x18;    // attribute byte 16: 4096 gamma entries of 2 bytes
  UInt8 lensCount = 1;
  SInt32 shadingStrip = -120;
  bool feeder = false;
  bool transparency = true;
  // Status machine: image-status polls answered busy after each window (the
  // engine polls a busy scanner once a second).
  int warmUpPolls = 1;
  UInt16 whiteLevel = 0xE000;  // 16-bit level of the shading strip
  // Bridge chip (product family 0x30xx): GPIO input lines, a front-panel
  // button reading 0 while pressed.
  UInt16 gpio = 0xFFFF;
  // Attribute block: calibration method (byte 29 bits 2-7) and targets,
  // single-bit modes made by the device (byte 13 bit 0 line art, bit 1
  // halftone).
  UInt8 calibrationMethod = 1;
  std::array<UInt16, 3> calibrationTargets{0xE000, 0xE000, 0xE000};
  UInt8 singleBitModes = 0x03;
  // Line-sequential colour: red sub-lines arrive this many lines ahead of
  // green and blue (the stream of tagged sub-lines is out of step).
  UInt8 redLead = 0;
  // What lies on the scanner; null: the stripe test page.
  std::shared_ptr<const Original> original;
  // Lines arrive right to left (see above).
  bool mirrored = false;
  // 8-bit colour images arrive compressed (see above).
  bool compression = false;
  // Pages loaded into the document feeder, the top one first (none: the
  // feeder is not loaded and scans read `original` as a flatbed does).
  std::vector<std::shared_ptr<const Original>> feederPages;
  // The lamp's warm-up time, and the part of it still to go when the
  // device is attached (its lamp already on).
  double warmUpSeconds = kDemoWarmUpSeconds;
  double warmUpLeft = 0;
  // A file whose coming ends the warm-up at once, whatever is left of it
  // (empty: none), so that a test which sets a long warm-up ends it once it
  // has seen the program wait, however long the program took to get there.
  std::string warmedBy;
  // A file whose coming ends a busy fault's hold at once, so that a test
  // holds the scanner busy (a scan under way) for as long as it needs.
  std::string freedBy;
  // A fault injected once a scan has delivered `faultLine` lines of its
  // image (the fault's afterRequests then counting from there), or, with
  // kFaultAtImageEnd, once a scan has delivered all of it.
  static constexpr UInt32 kFaultAtImageEnd = 0xFFFFFFFF;
  // How long SUITE_SIM_FAULT=busy@... answers busy, unless SUITE_SIM_BUSY
  // gives the seconds.
  static constexpr UInt32 kBusyFaultTicks = 20000;
  std::optional<Fault> lineFault;
  UInt32 faultLine = 0;
};

// The original a name stands for: "chart", "stripes" (null), "negative",
// "slide", "bw-negative"; false for any other name.
bool OriginalNamed(const std::string& name, std::shared_ptr<const Original>* original);

// The configuration of the scanner the programs attach: the original named
// by SUITE_SIM_ORIGINAL (default the chart), the warm-up time in seconds
// from SUITE_SIM_WARMUP (default kDemoWarmUpSeconds), whether the lamp has
// just been switched on from SUITE_SIM_LAMP=cold (default warm), the file
// that ends its warm-up from SUITE_SIM_WARMED, and a fault from
// SUITE_SIM_FAULT=KIND@LINE: busy, stall, short-read, bad-status,
// check-condition or disconnect, once a scan has delivered LINE lines (a
// busy one for SUITE_SIM_BUSY seconds when given). An
// unknown name, time or fault is reported on stderr and the default taken.
Config ConfigFromEnvironment();

struct Transfer {
  enum Kind { Control, BulkIn, BulkOut } kind = Control;
  UInt8 bmRequestType = 0;
  UInt8 bRequest = 0;
  UInt16 wValue = 0;
  UInt16 wIndex = 0;
  UInt16 wLength = 0;
  UInt32 length = 0;           // bytes asked for
  UInt32 moved = 0;            // bytes moved
  std::vector<UInt8> dataOut;  // host-to-device bytes
  OSStatus result = noErr;
  bool operator==(const Transfer&) const = default;
};

// "C0/12 v=0000 i=0000 l=37", "in 200" or "out 4: 01 02 03 04", for test reports.
std::ostream& operator<<(std::ostream& out, const Transfer& t);

// 8-bit test-page value.
inline UInt8 PatternSample(UInt32 x, UInt32 y, int channel) {
  return UInt8(x + 2 * y + 85 * UInt32(channel));
}

// The test page as a scan of it delivers it: `pixels` × `lines` from the
// top left, 1 or 3 channels interleaved, 8-bit samples or deeper ones scaled
// to the depth as big-endian words, or single-bit lines packed from the top
// bit with the light pixels set (the dark ones when `darkSet`).
std::vector<UInt8> TestPage(UInt32 pixels, UInt32 lines, int channels, int depth, bool darkSet = false);

class Scanner final : public TBUSBDevice {
 public:
  explicit Scanner(Config config);
  ~Scanner() override;

  const Config& config() const { return config_; }
  void InjectFault(const Fault& fault);
  // Arms `fault` as the configuration's line fault is armed: injected once
  // the next scan has delivered `line` lines of its image.
  void ArmLineFault(const Fault& fault, UInt32 line);
  void ClearFaults();
  void Disconnect();
  bool Connected() const;

  // Recording (on from the start).
  void SetRecording(bool on);
  std::vector<Transfer> Recording() const;
  void ClearRecording();

  // State a test can read back: the status bytes as the device reads and
  // writes them (byte 4 is the lamp's minutes on while byte 1 bit 0x10 is
  // set, the automatic switch-off setting otherwise; a write that clears the
  // bit and gives byte 4 back as it was read only switches what it shows).
  std::array<UInt8, 9> SystemStatus() const;
  void SetSystemStatus(const std::array<UInt8, 9>& status);
  std::vector<UInt8> Window() const;  // the last SET WINDOW data
  std::vector<UInt8> ShadingData(UInt8 qualifier) const;
  std::vector<UInt8> GammaData(UInt8 qualifier) const;
  std::vector<UInt8> AttributeBlock(UInt8 mode) const;
  std::vector<UInt8> InquiryData() const;  // 96 bytes
  // Image information answered instead of the window's own (empty: the
  // window's), so tests can describe scans the device cannot deliver.
  void OverrideImageInfo(std::vector<UInt8> bytes);
  bool IsOpen() const;
  // What lies on the glass or the transparency unit now.
  void PlaceOriginal(std::shared_ptr<const Original> original);
  // Loads the document feeder with these pages (none: an empty feeder,
  // whose scans fail until it is loaded again), and the pages left in it.
  void LoadFeeder(std::vector<std::shared_ptr<const Original>> pages);
  std::size_t FeederPages() const;
  // Seconds of the lamp's warm-up still to go (0 when warm or off).
  double WarmUpLeft() const;
  // Bridge chip: the GPIO input lines, and a register as last written.
  void SetGPIO(UInt16 lines);
  UInt8 Register(UInt8 index) const;

  // TBUSBDevice.
  USBDeviceInfo Info() const override;
  OSStatus Open() override;
  OSStatus Close() override;
  OSStatus GetConfigurationCount(UInt8* count) override;
  OSStatus GetConfigurationValue(UInt8 index, UInt8* value) override;
  OSStatus SetConfiguration(UInt8 value) override;
  OSStatus GetInterfaceCount(UInt8* count) override;
  OSStatus OpenInterface(UInt8 index) override;
  OSStatus CloseInterface(UInt8 index) override;
  OSStatus GetEndpointCount(UInt8 interfaceIndex, UInt8* count) override;
  OSStatus GetPipeProperties(UInt8 interfaceIndex, UInt8 pipe, USBPipeProperties* properties) override;
  OSStatus DeviceRequest(USBDevRequest* request, UInt32 timeoutMs) override;
  OSStatus ReadPipe(UInt8 interfaceIndex, UInt8 pipe, void* buffer, UInt32* count, UInt32 timeoutMs) override;
  OSStatus WritePipe(UInt8 interfaceIndex, UInt8 pipe, const void* buffer, UInt32 count, UInt32 timeoutMs) override;

 private:
  struct Scan;  // the geometry of the current window
  struct Jpeg;  // the compressed stream of the current image
  enum class Pending { None, ImageIn, ShadingIn, ShadingOut, GammaIn, GammaOut };

  OSStatus Check(bool needInterface, UInt8 interfaceIndex) const;
  OSStatus TakeTransferFault(bool bulkIn, UInt32* shortLength);
  bool TakeStatusFault(UInt8 request, UInt8* status);
  OSStatus Control(USBDevRequest* q);
  UInt8 Execute(USBDevRequest* q, bool* statusInData);
  UInt8 CheckCondition(UInt8 asc, UInt8 ascq);
  void SetWindowData(const UInt8* data, UInt32 length);
  std::vector<UInt8> ImageInfo(UInt32 length) const;
  void FillImage(UInt8* out, UInt32 length);
  // Writes raw line `line` (lineBytes long) to `out`.
  void RawLine(UInt32 line, UInt8* out);
  // Row `y` of the scan of the original, 16-bit RGB, rendered in strips.
  const UInt16* OriginalRow(UInt32 y);
  void EjectPage();
  // Image line y, 8-bit RGB, as the scan sees it (left to right on the glass).
  void ImageRow8(UInt32 y, UInt8* rgb);
  // Bytes of the compressed stream into out; false once it has ended.
  bool ReadCompressed(UInt8* out, UInt32 want, UInt32* got);
  double WarmUpLeftLocked() const;
  std::array<UInt8, 9> StatusLocked() const;
  void WriteStatusLocked(const UInt8* data, size_t length);
  void Record(Transfer t);
  bool BridgeChip() const { return (config_.product >> 8) == 0x30; }
  bool BridgeRequest(USBDevRequest* q);
  void WriteRegister(UInt8 index, UInt8 value);

  mutable std::mutex lock_;
  Config config_;
  bool connected_ = true;
  bool open_ = false;
  bool interfaceOpen_ = false;
  UInt8 configuration_ = 0;
  std::deque<Fault> faults_;
  bool lineFaultArmed_ = false;  // the configuration's fault not yet injected
  UInt32 busyUntil_ = 0;
  bool recording_ = true;
  std::vector<Transfer> recording_log_;
  int requests_ = 0;

  UInt8 lastStatus_ = 0;
  std::array<UInt8, 18> sense_{};
  std::array<UInt8, 9> status_{};  // byte 4: the automatic switch-off setting
  std::array<UInt8, 16> controlBits_{};
  std::vector<UInt8> window_;
  std::unique_ptr<Scan> scan_;
  int pollsLeft_ = 0;
  UInt64 imagePos_ = 0;
  Pending pending_ = Pending::None;
  UInt32 pendingLength_ = 0;
  UInt8 pendingQualifier_ = 0;
  std::array<std::vector<UInt8>, 256> shading_;
  std::array<std::vector<UInt8>, 256> gamma_;
  std::vector<UInt8> lineCache_;
  std::vector<UInt16> darkRow_;  // read where a channel has no row of the original
  std::vector<UInt16> lineWords_;  // a colour line of 8-bit samples before it is narrowed
  std::vector<UInt8> imageInfoOverride_;
  UInt32 cachedLine_ = UINT32_MAX;
  std::shared_ptr<const Original> scanned_;  // the original of the current window
  std::vector<UInt16> rows_;                 // rows [rowsFirst_, rowsFirst_ + rowsCount_) of it
  UInt32 rowsFirst_ = 0, rowsCount_ = 0;
  std::deque<std::shared_ptr<const Original>> feeder_;
  bool feederLoaded_ = false;
  bool pageRead_ = false;                    // the top page's image has been read from
  SInt64 lampOnTick_ = 0;
  std::unique_ptr<Jpeg> jpeg_;
  std::array<UInt8, 256> registers_{};
  UInt8 readIndex_ = 0;
  bool gpioHighByte_ = false;
};

// A backend of simulated devices.
class Simulator final : public TBUSBBackend {
 public:
  std::shared_ptr<Scanner> Attach(const Config& config = Config());
  void Detach(const std::shared_ptr<Scanner>& scanner);
  std::vector<std::shared_ptr<Scanner>> Scanners() const;
  OSStatus Enumerate(std::vector<std::shared_ptr<TBUSBDevice>>* devices) override;

 private:
  mutable std::mutex lock_;
  std::vector<std::shared_ptr<Scanner>> scanners_;
};

// Makes a new simulator the USB Manager's backend and returns it; tests
// call TBUSBSetBackend(nullptr) (or let the next Install replace it).
std::shared_ptr<Simulator> Install();

}  // namespace simscanner
