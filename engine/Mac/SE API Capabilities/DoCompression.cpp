// SPDX-License-Identifier: GPL-3.0-or-later
// Compressed scanning: the compression setting and its quantisation tables,
// the scanner's compressed image information, and reading the JPEG stream
// the scanner makes, with its line count taken from the restart markers.
#include "../BAS.h"
#include "Requests.h"

#include "../Util.h"
#include "../Interface/USB/XUSBCM.h"
#include "../../Windows/KiiSCmd.h"
#include "../../Windows/KsdEntry.h"

#include <algorithm>
#include <cstring>

namespace {

// JPEG zig-zag order: host position k holds row-major entry kZigZag[k].
constexpr UInt8 kZigZag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                               12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                               35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                               58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

constexpr UInt32 kReadBufferSize = 65536;
// The transport's answer when a bulk read fails: the scanner has no more
// compressed data (see ReadRawCompressedImage).
constexpr SInt16 kEndOfData = -27600;

// The luminance and chrominance tables of the quality-50 pair, row-major;
// the other qualities scale them the usual JPEG way.
constexpr UInt8 kLuminance50[64] = {8,  6,  6,  8,  12, 14, 16, 17, 6,  6,  6,  8,  10, 13, 12, 15,
                                    6,  6,  7,  8,  13, 14, 18, 16, 8,  8,  8,  11, 14, 24, 21, 17,
                                    9,  9,  13, 16, 19, 29, 27, 20, 12, 12, 19, 23, 26, 32, 29, 25,
                                    14, 19, 23, 25, 29, 33, 33, 29, 19, 23, 24, 26, 29, 28, 29, 28};
constexpr UInt8 kChrominance50[64] = {9,  9,  12, 24, 50, 50, 50, 50, 9,  11, 13, 33, 50, 50, 50, 50,
                                      12, 13, 28, 50, 50, 50, 50, 50, 24, 33, 50, 50, 50, 50, 50, 50,
                                      50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50,
                                      50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50};

// The default pair for quality q (0-100, in steps of 10), row-major.
void DefaultTables(UInt16 quality, UInt8* out) {
  // Integer division drops to the lower ten, so 57 gives the tables of 50, and 1 to 9 give those
  // of 0.
  const int q = std::clamp<int>(quality / 10 * 10, 0, 100);
  // Quality 80 gives a scale of 40, so the first luminance entry 8 becomes (8 * 40 + 50) / 100 =
  // 3. Quality 100 gives scale 0, where the clamp lifts each entry to 1, as a quantiser step of 0
  // would be invalid; at quality 0 all entries saturate at 255.
  const int scale = q == 0 ? 5000 : q < 50 ? 5000 / q : 200 - 2 * q;
  for (int i = 0; i < 64; ++i) {
    out[i] = UInt8(std::clamp((kLuminance50[i] * scale + 50) / 100, 1, 255));
    out[64 + i] = UInt8(std::clamp((kChrominance50[i] * scale + 50) / 100, 1, 255));
  }
}

struct CompressionRecord {
  UInt32 word;
  UInt16 quality;
  std::uintptr_t tables;  // 128 bytes in zig-zag order, or 0
};

// The caller fills in buffer and wanted (in bytes); delivered, lines and flags are written back by
// DoScanCompressionImage.
struct CompressedRead {
  std::uintptr_t buffer;
  UInt32 wanted;
  UInt32 delivered;
  UInt32 lines;
  UInt16 flags;
};

}  // namespace

// Host entry 2, for example, lands at engine[8], the start of the second row. The two arrays must
// not overlap, since entries are written before all have been read.
void EBase::ConverQtableZ2N(const UInt8* host, UInt8* engine) {
  for (int k = 0; k < 64; ++k) engine[kZigZag[k]] = host[k];
}

void EBase::ConverQtableN2Z(const UInt8* engine, UInt8* host) {
  for (int k = 0; k < 64; ++k) host[k] = engine[kZigZag[k]];
}

void EBase::JpegInit() {
  compressionMode_ = 0;
  quality_ = 50;
  scannerHoldsData_ = 0;
  readBuffer_.size = kReadBufferSize;
  readCursor_ = readLeft_ = 0;
  if (compressionCap_) DefaultTables(50, qtables_.data());
}

// The meaning of b->value depends on the operation: for the get operations it is an optional
// pointer that receives the mode, for a set it is the mode itself. An unknown operation answers 0.
SInt16 EBase::DoCompression(ECDB* b) {
  auto* record = DataAs<CompressionRecord>(b);
  auto toHost = [&](const UInt8* tables) {
    if (!record || !record->tables) return;
    auto* host = reinterpret_cast<UInt8*>(record->tables);
    ConverQtableN2Z(tables, host);
    ConverQtableN2Z(tables + 64, host + 64);
  };
  switch (b->operation) {
    case kSEOpAvailable: PutData<UInt16>(b, compressionCap_); return 1;
    case kSEOpGet:
    case kSEOpGetDefault: {
      if (auto* mode = reinterpret_cast<UInt16*>(b->value))
        *mode = b->operation == kSEOpGet ? compressionMode_ : UInt16(0);
      if (!record) return 1;
      record->word = 0;
      if (b->operation == kSEOpGet) {
        record->quality = quality_;
        toHost(qtables_.data());
      } else {
        record->quality = 50;
        UInt8 defaults[128];
        DefaultTables(50, defaults);
        toHost(defaults);
      }
      return 1;
    }
    case kSEOpSet: {
      const UInt16 mode = UInt16(b->value);
      if (mode && !compressionCap_) return kEOutOfRange;
      compressionMode_ = mode;
      if (mode == 0) return 1;
      if (!record) return kEOutOfRange;
      // A quality above 100 is accepted only along with the caller's own tables, and then quality_
      // keeps its former value. Quality 0 without tables changes neither quality_ nor the tables.
      if (record->quality > 100 && !record->tables) return kEOutOfRange;
      if (record->quality >= 1 && record->quality <= 100) {
        quality_ = record->quality;
        if (!record->tables) DefaultTables(quality_, qtables_.data());
      }
      // Tables given by the caller win over the quality, which is then only remembered for a later
      // get.
      if (record->tables) {
        const auto* host = reinterpret_cast<const UInt8*>(record->tables);
        ConverQtableZ2N(host, qtables_.data());
        ConverQtableZ2N(host + 64, qtables_.data() + 64);
      }
      return 1;
    }
    default: return 0;
  }
}

SInt16 EBase::GetJPEGImageInfo() {
  stScannerAttri r{};
  PrepareFullCalibration(&r);
  SInt16 result = Send(&r, 2);
  if (result != 1) return result;
  PrepareStartScan(&r);
  if ((result = Send(&r, 201)) != 1 || (result = Send(&r, 200)) != 1) return result;
  UInt8 info[16] = {};
  if ((result = cmd_->ReadImageInfo(info, sizeof info)) != 1) return result;
  // Words arrive big-endian: bytes 00 00 12 34 give 0x1234. Widening to UInt32 before the shift
  // keeps a top byte of 0x80 or more from overflowing a signed int.
  auto word = [&](int i) { return SInt32(UInt32(info[4 * i]) << 24 | UInt32(info[4 * i + 1]) << 16 | UInt32(info[4 * i + 2]) << 8 | info[4 * i + 3]); };
  // The second and third words are stored in swapped order: imageInfo_[4] serves as the line count
  // in DoScanCompressionImage, and its product with imageInfo_[5] is the length that
  // ReadRawCompressedImageCmd announces.
  imageInfo_[3] = word(0);
  imageInfo_[4] = word(2);
  imageInfo_[5] = word(1);
  return 1;
}

SInt16 EBase::ReadRawCompressedImageCmd() {
  const UInt32 n = UInt32(imageInfo_[5]) * UInt32(imageInfo_[4]);
  USBDevRequest request{};
  UInt8 status = 0;
  // The length is spread over wValue and wIndex, with 0x80 set in the top byte: 0x01234567 gives
  // wValue 0x8123 and wIndex 0x4567. Only the status is fetched here; the data follows through the
  // bulk reads of ReadRawCompressedImage.
  transport_->PrepareIORequestBuf(&request, 0xC0, 0x26, UInt16(((0x80 | (n >> 24)) << 8) + ((n >> 16) & 0xFF)),
                                  UInt16(n & 0xFFFF), 1, &status, 1);
  return transport_->UsbIOCommandStatus(&request);
}

// The bulk read answers 1 or a failure; a failing read ends the stream, so
// it is reported as the end of the data.
SInt16 EBase::ReadRawCompressedImage(UInt8* buffer, UInt32 length, UInt32* got) {
  // The transport writes the count only on success, so starting at 0 makes a failed read report no
  // bytes.
  unsigned long count = 0;
  const SInt16 r = transport_->UsbIoReadMemoryNoCmd(buffer, length, &count);
  *got = UInt32(std::min<unsigned long>(count, length));
  return r == 1 ? r : kEndOfData;
}

// Each restart marker (FF D0 to FF D7) stands for 8 lines, so three markers give 24. JPEG coded
// data stuffs a 00 after an FF byte, so its own bytes cannot pass for a marker. Testing i + 1 <
// length also keeps a length of 0 from wrapping around.
UInt32 EBase::GetCompressionLineCount(const UInt8* data, UInt32 length) const {
  UInt32 markers = 0;
  for (UInt32 i = 0; i + 1 < length; ++i)
    if (data[i] == 0xFF && data[i + 1] >= 0xD0 && data[i + 1] <= 0xD7) ++markers;
  return 8 * markers;
}

SInt16 EBase::DoScanCompressionImage(ECDB* b) {
  auto* read = DataAs<CompressedRead>(b);
  if (compressionMode_ != 1 || depth_ != 128 || image_[0] != 64 || !read) return kEOutOfRange;
  if (!readBuffer_.address) return kSEErrNoMemory;
  read->flags = 0;
  read->delivered = 0;
  auto* out = reinterpret_cast<UInt8*>(read->buffer);
  // Each pass either copies buffered bytes, refills the empty buffer, or stops because the scanner
  // has nothing more; delivered may then be below wanted.
  while (read->delivered < read->wanted) {
    // What the caller did not ask for stays buffered for the next call: after a full read of 65536
    // bytes and a request for 10000, 55536 remain.
    if (readLeft_ > 0) {
      const UInt32 n = std::min(readLeft_, read->wanted - read->delivered);
      std::memcpy(out + read->delivered, readBuffer_.address + readCursor_, n);
      read->delivered += n;
      readCursor_ += n;
      readLeft_ -= n;
      continue;
    }
    if (scannerEmpty_ || !scannerHoldsData_) break;
    UInt32 got = 0;
    const SInt16 r = ReadRawCompressedImage(readBuffer_.address, kReadBufferSize, &got);
    readCursor_ = 0;
    readLeft_ = got;
    if (r == 1) {
      if (got == 0) scannerEmpty_ = 1;
      continue;
    }
    if (r != kEndOfData) return r;
    // The end of the stream is where the scanner's status is read, and bits of its byte 6 are
    // remapped into flags: 0x90 gives 4 | 1 = 5.
    UInt8 status[9] = {};
    if (const SInt16 s = ReadStatus(status); s != 1) return s;
    const UInt8 s6 = status[6];
    if (s6 & 0x10) read->flags |= 4;
    if (s6 & 0x20) read->flags |= 0x10;
    if (s6 & 0x40) read->flags |= 0x08;
    if (s6 & 0x80) read->flags |= 0x01;
    if (s6 & 0x08) read->flags |= 0x02;
    // Clearing this spares DecompressFinish from draining a scanner that has already run out.
    scannerHoldsData_ = 0;
    scannerEmpty_ = 1;
  }
  read->lines = GetCompressionLineCount(out, read->delivered);
  runningLines_ += read->lines;
  // The image is finished only once the buffered bytes are handed over too; until then the marker
  // count stands.
  if (scannerEmpty_ && readLeft_ == 0) {
    // The last block gets the lines still missing from the image instead of its marker count. With
    // 100 lines in all, 80 reported before and 2 markers now, runningLines_ is 96, and 100 - (96 -
    // 16) gives 20. The lower bound of 0 covers earlier counts that already exceed the height.
    read->lines = UInt32(std::max<SInt32>(imageInfo_[4] - SInt32(runningLines_ - read->lines), 0));
    runningLines_ = 0;
    scannerEmpty_ = 0;
  }
  return 1;
}

// Reads and discards until a read fails or brings no bytes. Both are the normal end here, so only
// a failed allocation is reported as an error.
SInt16 EBase::MakeScannerBufferClear() {
  std::uintptr_t handle = 0;
  void* buffer = AllocateMemory(&handle, kReadBufferSize);
  if (!buffer) return kSEErrNoMemory;
  UInt32 got = 0;
  while (ReadRawCompressedImage(static_cast<UInt8*>(buffer), kReadBufferSize, &got) == 1 && got > 0) {
  }
  FreeMemory(&handle, &buffer);
  return 1;
}

SInt16 EBase::DecompressFinish() {
  // Draining comes first, so that leftover image data is not waiting on the bulk pipe for the next
  // read.
  if (scannerHoldsData_) MakeScannerBufferClear();
  scannerHoldsData_ = 0;
  FreeMemory(&readBuffer_.handle, reinterpret_cast<void**>(&readBuffer_.address));
  readLeft_ = readCursor_ = 0;
  // With the mode back at 0, DoScanCompressionImage refuses to run until a set turns compression
  // on again; quality_ and the tables are kept.
  compressionMode_ = 0;
  return 1;
}
