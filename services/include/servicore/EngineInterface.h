// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner-engine plug-in interface: the records that cross between
// Servicore and an engine bundle, the engine's single entry `SE_main` and the
// numbers both sides agree on. The engine bundles include this header too, so
// it depends on nothing but the C++ standard library.
//
// Layout: native, fields in the order the interface defines them. Every field
// that carries a pointer, a handle or a device reference is pointer-wide
// (uintptr_t); everything else keeps the width the interface gives it.
// Whatever an engine writes into a caller's answer record stays within the
// record's sizeof below.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------------------
// Entry and selectors

// The engine command block: one request of the caller, answered in `status`.
struct ECDB {
  std::int16_t code;         // command or capability number (kSECmd...)
  std::int16_t operation;    // kSEOp...; function calls always use 0
  std::uintptr_t value;      // the command's value; for some commands a pointer
  std::uintptr_t data;       // pointer to the command's data record, or a plain value
  std::uintptr_t engineWord; // 0 from the caller; the engine's own during a call
  std::int16_t status;       // written by the engine: 1 success, 0 not offered, < 0 error
};

enum : std::int16_t {
  kSEMainOpen = 0,     // create the engine object
  kSEMainCommand = 1,  // run the command in the block
  kSEMainClose = 2,    // destroy the engine object
};

// Result and status values shared by both sides.
enum : std::int16_t {
  kSEStatusOK = 1,
  kSEStatusNotOffered = 0,
  kSEErrBusy = -100,         // a call arrived while another was inside the engine, or a device is open already
  kSEErrNoEngine = -102,     // no engine object, or an unknown/unreachable device
  kSEErrNoDevice = -103,     // a device command before a device was opened, or its engine could not be made
  kSEErrBadValue = -107,     // a value the capability does not offer
  kSEErrNoMemory = -109,     // the host's memory ran out
  kSEErrNotReady = -112,
  kSEErrNoMedia = -113,
  kSEErrNoDocument = -122,   // the scanner holds no medium (sense 3A/00): never reported as a failure
  kSEErrReadTimeout = -110,  // a read that still delivered lines
  kSEErrReadShort = -116,    // a read that still delivered lines
  kSEErrMechanism = -143,    // the scanner's diagnostics found a fault of its mechanism
  kSEErrFunctionButton = -183,  // the scanner's function button stopped the scan
  kSEErrScanStopped = -185,  // no scan under way any more: it was stopped
  kSEErrDeviceFault = -189,  // a fault the scanner's device model reports in its own range of results
};

using SEMainProc = std::int16_t (*)(std::int16_t selector, ECDB* block);
// The procedure of command kSECmdCallProcedure.
using SECallProcedure = void (*)(long, long, long);

extern "C" std::int16_t SE_main(std::int16_t selector, ECDB* block);

// Operations of a capability command (ECDB.operation).
enum : std::int16_t {
  kSEOpAvailable = 0,
  kSEOpGet = 1,
  kSEOpGetDefault = 2,
  kSEOpSet = 3,
  kSEOpIndex2Value = 4,
  kSEOpValue2Index = 5,
};

// Command codes.
enum : std::int16_t {
  kSECmdInfo1 = 0,          // first-generation engine information (EngineInfo1)
  kSECmdInfo1Again = 1,
  kSECmdOpen1 = 2,          // first-generation open: data = SCSI identifier bitmap
  kSECmdCloseDevice = 3,
  kSECmdCallProcedure = 4,  // value = an SECallProcedure the engine calls once, with 1, 2 and 3
  kSECmdInfo2 = 6,          // engine information: value = ECALLBACKS*, data = EngineInfo2*
  kSECmdInfo2Again = 7,
  kSECmdOpen2 = 8,          // open: data = a device reference from EngineInfo2
  kSECmdDeviceInfo = 9,     // value = device reference, data = EngineDeviceInfo*
  kSECmdFileSpec = 31,      // data = FSSpec* handed over before the open
  kSECmdStartScan = 32,     // value = EScratchBuffer*, data = EImageInfo*
  kSECmdStopScan = 33,
  kSECmdReadImage = 34,     // data = EReadImage*
  kSECmdReadCompressed = 35,  // data = the engine's compressed-read record
  kSECmdScannerInfo = 64,
  kSECmdDepth = 65,
  kSECmdSource = 66,
  kSECmdResolution = 67,
  kSECmdPageLength = 68,
  kSECmdScanFrame = 69,
  kSECmdOffset = 70,
  kSECmdContrast = 72,
  kSECmdThreshold = 73,
  kSECmdExposure = 80,
  kSECmdGamma = 81,         // ELUT
  kSECmdSmhInput = 82,      // shadow, midtone and highlight input levels
  kSECmdSmhOutput = 83,     // and output levels
  kSECmdDither = 84,
  kSECmdImage = 85,
  kSECmdBacktrack = 87,
  kSECmdCallback = 89,
  kSECmdErrString = 96,
  kSECmdInternalLUT = 97,
  kSECmdOpticalRes = 99,
  kSECmdTestReady = 100,
  kSECmdIntBufferSize = 101,
  kSECmdScanQuality = 102,
  kSECmdExpMode = 103,
  kSECmdBackground = 104,
  kSECmdAPD = 105,
  kSECmdImageInfo = 113,    // EImageInfo
  kSECmdScanButton = 120,
  kSECmdTMABacktracking = 121,
  kSECmdAutoLamp = 130,
  kSECmdLampControl = 131,
  kSECmdLidCalibration = 132,
  kSECmdCalibrationMode = 133,
  kSECmdButtonStatus = 134,
  kSECmdCompression = 135,  // the engine's compression record
  kSECmdExpMode2 = 136,
  kSECmdFeatureWord = 144,
  kSECmdAutoFocus = 146,
  kSECmdNonStopScan = 148,
  kSECmdMaterial = 151,
  kSECmdDustRemoval = 160,
  kSECmdDustRemovalState = 161,
  kSECmdFirstScanFlags = 162,
  kSECmdMTFInfo = 164,
  kSECmdSpecialFeature = 4097,
};

// Bus kinds reported by engines and the connection manager.
enum : std::int16_t {
  kSEBusVirtual = 0,
  kSEBusSCSI = 1,
  kSEBusUSB = 2,
  kSEBusFireWire = 3,
  kSEBusOldInterface = 255,
};

// Exposure channels (value of command 80).
enum : std::uint32_t {
  kSEChannelMaster = 4,
  kSEChannelRed = 32,
  kSEChannelGreen = 16,
  kSEChannelBlue = 8,
  kSEChannelRGB = 56,
};

// Sources (command 66): bits of the offered mask and the values set.
enum : std::uint16_t {
  kSESourceFlatbed = 1,
  kSESourceFeeder = 2,
  kSESourceTransparency = 4,
  kSESourceColorFeeder = 8,
  kSESourceNegative = 260,
};

// Table selectors of command 81.
enum : std::uint32_t {
  kSELutOneChannel = 0x10000,
  kSELutThreeChannels = 0x70000,
};

enum { kSEMaxDevices = 16 };  // devices one engine lists at most

// ---------------------------------------------------------------------------
// Callbacks the engine receives with command 6 and calls during its work

struct ECALLBACKS {
  std::uintptr_t refCon;      // passed back as the first argument of every procedure
  std::int16_t count;         // number of procedures (8)
  std::int16_t unused;
  std::int32_t (*FreeSpaceProc)(std::uintptr_t ref);
  std::int16_t (*AllocMemProc)(std::uintptr_t ref, std::int32_t size, std::uintptr_t* handle);
  void (*FreeMemProc)(std::uintptr_t ref, std::uintptr_t handle);
  void* (*LockMemProc)(std::uintptr_t ref, std::uintptr_t handle);
  void (*UnLockMemProc)(std::uintptr_t ref, std::uintptr_t handle);
  void (*YieldProc)(std::uintptr_t ref);
  void (*ErrorMsgProc)(std::uintptr_t ref, std::int16_t error, char* text);
  void (*ScanProGressProc)(std::uintptr_t ref, std::int32_t done, std::int32_t total);
};

enum { kECallbackCount = 8 };

// What ErrorMsgProc carries besides errors (which are negative): the lamp
// still warming while the engine waits for the image, or the scanner
// answering busy, with the seconds the wait may still last as decimal text.
// It comes once the wait has lasted a second and every kSELampNoticeSeconds
// after.
enum : std::int16_t { kSENoticeLampWarming = 1, kSENoticeScannerBusy = 2 };
enum { kSELampNoticeSeconds = 10 };

// ---------------------------------------------------------------------------
// Records of the function calls

// Answer of command 6 (engine information, second generation).
struct EngineInfo2 {
  char name[32];                                // zero-terminated
  std::int16_t busKind;
  std::uint32_t version;                        // hundredths
  std::int16_t modelCode[kSEMaxDevices];        // per device index
  std::uintptr_t deviceInfo;                    // input: EngineDeviceInfo* of the wanted device, or 0
  std::int16_t deviceCount;
  std::uintptr_t deviceRef[kSEMaxDevices];      // per device index
};

// Answer of command 0 (engine information, first generation).
struct EngineInfo1 {
  char name[32];               // zero-terminated
  std::uint32_t version;       // hundredths
  std::int16_t modelCode;
  std::int16_t infoWord;
  std::int16_t scsiBitmap;     // where the engine found its scanners
  std::int16_t occupiedScsi;   // input: SCSI identifiers already taken
  std::int16_t unused[2];
};

// Answer of command 9 for one device reference.
struct EngineDeviceInfo {
  std::int16_t revision;
  std::int16_t busKind;
  std::uintptr_t deviceRef;
  std::int32_t location;
  std::int32_t deviceID;
};

// ---------------------------------------------------------------------------
// Records of the scan commands

// Value of command 32: the scratch buffer the caller offers (both 0 for none).
struct EScratchBuffer {
  std::uint32_t size;
  std::uintptr_t buffer;
};

// Image geometry: the data of command 32 and of command 113 (get and set).
struct EImageInfo {
  std::int32_t pixelsPerLine;
  std::int32_t lines;
  std::int32_t bytesPerLine;
};

// Data of command 34.
struct EReadImage {
  std::uintptr_t buffer;
  std::int32_t reserved1;
  std::int32_t reserved2;
  std::int32_t linesRequested;
  std::int32_t linesDelivered;  // written by the engine
};

// Data of command 81: the engine's lookup tables.
struct ELUT {
  std::uintptr_t table[3];      // red or grey, green, blue
  std::uint32_t entries;
  std::int16_t bytesPerEntry;
  std::int16_t padding;
};

// ---------------------------------------------------------------------------
// Capability answers (operation 0 unless said otherwise)

// Numeric capabilities (67, 70, 72 and others): the allowed range. Operation
// 5 takes a value and writes its index (uint32) at data; operation 4 takes an
// index and writes the value (uint32) at data.
struct _ERANGE {
  std::int32_t minimum;
  std::int32_t maximum;
  std::int32_t step;
};

// Command 68: the page length is the third word.
struct EPAGELENGTH {
  std::uint32_t minimum;
  std::uint32_t maximum;
  std::uint32_t pageLength;
};

// Command 69: the scannable area in pixels at the frame resolution (low 16
// bits of the first word), right and bottom inclusive. The same four shorts
// (left, top, right, bottom) are the data of a set.
struct ESCANFRAMECAP {
  std::int32_t baseResolution;
  std::int16_t left;
  std::int16_t top;
  std::int16_t right;
  std::int16_t bottom;
};

// Command 64: the scanner information record.
struct ESCANNERINFO {
  std::int16_t firmwareVersion;
  std::int16_t reserved[15];
};

// Command 66, operation 1: the offered and the current source.
struct ESOURCEWORDS {
  std::uint16_t offered;
  std::uint16_t current;
};

// Command 85 operation 2 and set: image type code, 0, 0.
struct EIMAGETYPE {
  std::int16_t type;
  std::int16_t reserved[2];
};

// Command 104: the background record; its second word is the white level.
struct EBACKGROUND {
  std::int16_t words[4];
};

// Command 146: automatic focus.
struct EFOCUS {
  std::int16_t on;
  std::int16_t a;
  std::int16_t b;
  std::int16_t left;
  std::int16_t vertical;
  std::int16_t right;
  std::int16_t vertical2;
};

// Command 164: optical transfer information, as the engine defines it.
struct EMTFINFO {
  std::int32_t words[16];
};
