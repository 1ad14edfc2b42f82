// SPDX-License-Identifier: GPL-3.0-or-later
// The wire between the file-module host and an import/export module: the
// entry's signature, the selectors, the image mode codes and the byte
// offsets of the two parameter blocks. Both sides include this header; the
// blocks are big-endian stored records (StoredRecord) inside handles.
//
// 32-bit fields that carry a handle hold its ID (HandleToID); fields that
// carry another address hold a pointer token (TBNewPointerToken), valid for
// the call that hands it over.
#pragma once

#include <servicore/StoredRecord.h>

#include <toolbox/MacTypes.h>

#include <cstddef>

// selector, parameter block, address of the module's data handle, address of
// the result word (0 on entry; the module writes 0 or its error).
using IEFMEntryProc = void (*)(SInt16 selector, UInt8* block, Handle* data, SInt16* result);

inline constexpr const char* kIEFMExportEntryName = "ExpEntryPoint";
inline constexpr const char* kIEFMImportEntryName = "ImpEntryPoint";

enum : SInt16 {
  kIEFMExportPrepare = SInt16(0x8000),
  kIEFMExportImageInfo = SInt16(0x8001),
  kIEFMExportOptions = SInt16(0x8002),
  kIEFMExportStart = SInt16(0x8003),
  kIEFMExportPalette = SInt16(0x8004),
  kIEFMExportContinue = SInt16(0x8005),
  kIEFMExportFinish = SInt16(0x8006),
  kIEFMExportThumbnail = SInt16(0x8020),
  kIEFMImportPrepare = 0x7000,
  kIEFMImportImageInfo = 0x7001,
  kIEFMImportStart = 0x7003,
  kIEFMImportPalette = 0x7004,
  kIEFMImportContinue = 0x7005,
  kIEFMImportFinish = 0x7006,
};

// Image mode codes of both blocks.
enum : SInt16 {
  kIEFMModeColor = 1,
  kIEFMModeIndexed = 2,
  kIEFMModeGrey = 3,
  kIEFMModeBitmap = 4,
  kIEFMModeCMYK = 5,
  kIEFMModeLab = 6,
};

// Lab rows cross the export interface with a and b as signed numbers (two's
// complement, 0 neutral); the framework and the ICC encoding keep them
// offset by half their range (128, or 32768 in 16-bit samples). Adding half
// the range modulo the full range turns one form into the other, in place:
// `rows` rows of `columns` pixels, three samples each of `bitsPerSample`
// (8 or 16, words in host order) bits, `rowBytes` apart.
inline void IEFMFlipLabSigns(void* data, long rowBytes, long columns, long rows, SInt16 bitsPerSample) {
  for (long y = 0; y < rows; ++y) {
    auto* row = static_cast<UInt8*>(data) + y * rowBytes;
    if (bitsPerSample == 16) {
      auto* w = reinterpret_cast<UInt16*>(row);
      for (long x = 0; x < columns; ++x) {
        w[3 * x + 1] ^= 0x8000;
        w[3 * x + 2] ^= 0x8000;
      }
    } else {
      for (long x = 0; x < columns; ++x) {
        row[3 * x + 1] ^= 0x80;
        row[3 * x + 2] ^= 0x80;
      }
    }
  }
}

// CMYK bands of the acquire protocol hold the complement of the ink (255, or
// 65535, for none); the export interface takes ink amounts, 0 for none, as
// a separated TIFF stores them. Inverting every sample turns one sense into
// the other, in place: `rows` rows of `columns` pixels, four samples each of
// `bitsPerSample` (8 or 16) bits, `rowBytes` apart.
inline void IEFMInvertCMYK(void* data, long rowBytes, long columns, long rows, SInt16 bitsPerSample) {
  const long bytes = columns * 4 * (bitsPerSample == 16 ? 2 : 1);
  for (long y = 0; y < rows; ++y) {
    auto* row = static_cast<UInt8*>(data) + y * rowBytes;
    for (long i = 0; i < bytes; ++i) row[i] = UInt8(~row[i]);
  }
}

// Options answer of the export image-information call (offset 20).
enum : UInt16 { kIEFMOptionsRequired = 0x3000, kIEFMOptionsOffered = 0x2000 };

// Block version that makes the host use the module's extension handle.
inline constexpr SInt16 kIEFMExtendedVersion = 3;

namespace iefm_export {
inline constexpr std::size_t kSize = 0;
inline constexpr std::size_t kVersion = 2;
inline constexpr std::size_t kCreator = 4;
inline constexpr std::size_t kConnection = 16;
inline constexpr std::size_t kOptions = 20;
inline constexpr std::size_t kMemory = 24;
inline constexpr std::size_t kStartAnswer = 28;
inline constexpr std::size_t kWidth = 32;
inline constexpr std::size_t kHeight = 36;
inline constexpr std::size_t kMode = 40;
inline constexpr std::size_t kBitsPerPixel = 42;
inline constexpr std::size_t kHRes = 44;
inline constexpr std::size_t kVRes = 48;
inline constexpr std::size_t kPalette = 52;
inline constexpr std::size_t kPaletteCount = 56;
inline constexpr std::size_t kData = 68;
inline constexpr std::size_t kRowBytes = 72;
inline constexpr std::size_t kFile = 76;
inline constexpr std::size_t kExtension = 152;
inline constexpr std::size_t kModuleFile = 156;
inline constexpr std::size_t kProfileSize = 228;
inline constexpr std::size_t kProfileData = 232;
inline constexpr std::size_t kThumbnail = 236;
inline constexpr std::size_t kBand = 264;
inline constexpr std::size_t kBytes = 280;
// Byte of the module's data handle that holds a pointer token it owns.
inline constexpr std::size_t kDataPointer = 144;
}  // namespace iefm_export

namespace iefm_import {
inline constexpr std::size_t kSize = 0;
inline constexpr std::size_t kVersion = 2;
inline constexpr std::size_t kConnection = 20;
inline constexpr std::size_t kValue26 = 26;
inline constexpr std::size_t kMemory = 28;
inline constexpr std::size_t kStartAnswer = 32;
inline constexpr std::size_t kWidth = 36;
inline constexpr std::size_t kHeight = 40;
inline constexpr std::size_t kMode = 44;
inline constexpr std::size_t kBitsPerPixel = 46;
inline constexpr std::size_t kHRes = 48;
inline constexpr std::size_t kVRes = 52;
inline constexpr std::size_t kPalette = 56;
inline constexpr std::size_t kPaletteCount = 60;
inline constexpr std::size_t kData = 72;
inline constexpr std::size_t kRowBytes = 76;
inline constexpr std::size_t kFile = 80;
inline constexpr std::size_t kExtension = 156;
inline constexpr std::size_t kModuleFile = 160;
inline constexpr std::size_t kBand = 268;
inline constexpr std::size_t kBytes = 284;
inline constexpr std::size_t kDataPointer = 4;
}  // namespace iefm_import

// Bytes of the extension handle the host writes and reads.
namespace iefm_extension {
inline constexpr std::size_t kOption1 = 80;
inline constexpr std::size_t kOption2 = 82;
inline constexpr std::size_t kImportValue = 96;
inline constexpr std::size_t kMinBytes = 100;
}

// Bits of the second option word the suite's TIFF export module reads:
// samples stored as they are rather than LZW-packed.
inline constexpr UInt16 kTIFFExportUncompressed = 0x0001;

using IEFExportBlock = StoredRecord<iefm_export::kBytes>;
using IEFImportBlock = StoredRecord<iefm_import::kBytes>;
