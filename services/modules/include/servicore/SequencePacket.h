// SPDX-License-Identifier: GPL-3.0-or-later
// The packet of the scan-sequence pipeline and the records packets carry.
// A sequence hands every request to the module of its table's last entry;
// each module runs its pre handler, passes the packet toward the first
// module and runs its post handler on the way back. Requests flow from
// output to input, image rows from input to output.
//
// Results are signed 16-bit: 1 success, 0 nothing done, negative an error.
// Every in-memory record here is native and pointer-wide where it carries a
// pointer.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>
#include <servicore/ModuleTable.h>
#include <toolbox/MacTypes.h>

#include <cstdint>

class BaseModule;

// Actions.
enum : SInt32 {
  kActInit = 101,
  kActObject = 102,  // get or set the object named by objectType
  kActReset = 103,
  kActJobRect = 104,
  kActImageInfo = 105,
  kActBufferInfo = 106,
  kActStart = 107,
  kActContinue = 108,
  kActFinish = 109,
  kActTerm = 110,
};

// actionType of kActObject.
enum : SInt32 { kObjGet = 1, kObjSet = 2 };

// Sub-codes (objectType of kActObject).
enum : SInt32 {
  kObjScanParams = 1,
  kObjBufferReq = 2,
  kObjBuffers = 3,
  kObjUnbuffers = 4,
  kObjNewInitFlags = 5,
  kObjLockBuffer = 6,
  kObjUnlockBuffer = 7,
  kObjEnable = 8,
  kObjCallBacks = 9,
  kObjFilterCallback = 10,
  kObjBypassBuffer = 11,
  kObjNewOutXactionDesc = 12,
  kObjResolution = 15,
  kObjOpticalRes = 16,
  kObjDeviceRes = 17,
  kObjInputBufferHandle = 18,
  kObjOutputBufferHandle = 19,
  kObjScratchBuffer = 20,
  kObjWorkDirSpec = 21,
  kObjDiskSpaceReq = 22,
  kObjInquiry0RGB = 24,
  kObjModuleID = 25,
  kObjNextModuleID = 26,
  kObjCountMe = 27,
  kObjModuleLUT = 28,
  kObjGetModuleType = 29,
  kObjMaxOutputDepth = 30,
  kObjFileInResult = 31,
  kObjWorkBufferReq = 32,
  kObjWorkBufferAssign = 33,
  kObjDownloadSettingsEnable = 34,
  kObjFinishScanEnable = 35,
  kObjPreviewSimulationParams = 36,
  kObjChunkSizeRequest = 37,
  kObjNoiseRemovalParams = 38,
  kObjAreLutsLinear = 39,
};

// Pipeline result codes.
enum : SInt16 {
  kSSEQOK = 1,
  kSSEQStartRectErr = -21601,     // start rectangle outside the image
  kSSEQNotSupportedErr = -21602,  // refused substitute, no recorded image, not supported
  kSSEQParamErr = -21603,         // a missing argument or descriptor
  kSSEQNoTableErr = -21604,       // no table, or one too short for its count
  kSSEQNoModuleClassErr = -21605, // a module type without a class
  kSSEQRowOrderErr = -21606,      // rows asked for above those already delivered
  kSSEQFileErr = -21607,          // the file layer answered a positive code
  kSSEQWrongImageTypeErr = -21609,  // upstream delivers another colour space
  kSSEQNoRowsErr = -21612,        // a strip delivered no rows (this port: ends the pass)
  kSSEQUserStopErr = -21613,      // the user stopped; never beeps
  kSSEQNoOutputErr = -21614,      // a transfer module without a downstream descriptor
  kSSEQPaletteCallbackErr = -21626,  // the palette callback failed, or its job or image is missing
  kSSEQMemoryErr = -21639,        // not enough memory in the buffer manager or a store
  kSSEQOutOfMemory = memFullErr,
};

// The packet: nine words.
struct SSEQPacket {
  SInt32 direction;             // nonzero: toward the first module (the sequence sends 1)
  OSType moduleType;            // only modules of this type handle it; 0 every module
  BaseModule* moduleInstance;   // only this module (of moduleType); null every one
  SInt32 action;
  SInt32 actionType;            // with kActObject: kObjGet or kObjSet
  SInt32 objectType;            // with kActObject: the sub-code
  SInt16 param1;
  SInt16 param2;
  std::intptr_t data;
  std::intptr_t data2;          // the progress object for start and continue; often the answer's place
};

struct ImageInfo {
  SInt32 width;
  SInt32 height;
  SInt32 rowBytes;  // 0 or less (or an alignment request): the module computes it
};

// data of kActImageInfo: each module rewrites the request on the way up; the
// first module fills the result and the stamp.
struct ImageInfoExchange {
  ImageInfo request;
  ImageInfo result;
  UInt32 stamp;
};

// data of kActBufferInfo.
struct BufferInfoExchange {
  ImageInfo info;
  UInt32 stamp;
};

// data of kActContinue: the rows wanted, the rows delivered and the strip
// the output module describes.
struct SSEQContinueInfo {
  LONGRECT requested;
  LONGRECT returned;
  IMAGEBUF image;
};

// data of kObjBufferReq: what the modules need of the buffer budget.
struct BufferReq {
  SInt16 use;         // largest buffer use of the modules
  Size unitSize;      // bytes one share should hold
  Size minimumSize;   // smallest acceptable unit
};

// The layout of the image last laid out in a fixed buffer that several
// sequences share; the buffer manager's reference value of that buffer.
struct BufferLayoutRec {
  SInt16 bitsPerPixel;
  SInt16 pixelFormat;
  SInt32 rowBytes;
  SInt32 width;
  SInt32 height;
  SInt16 resolution;  // dots per inch, written by the input modules that know it
  UInt32 stamp;       // 0 until a layout was recorded
};

// A module's transaction descriptor: its input buffer. A module writes its
// output into its downstream neighbour's descriptor.
struct XactionDesc {
  Handle bufferRef;     // buffer description (BufferManager.h); null without a buffer
  Ptr lockedAddress;    // while locked
  Size bufferSize;
  BufferType bufferType;  // 'none': no buffer
  SInt32 pixelSize;     // nonzero: a fixed buffer shared by sequences, bytes per pixel
  SInt32 rowWidth;      // pixels
  SInt64 rows;          // rows the buffer holds
  LONGRECT jobRect;
  LONGRECT startRect;
  IMAGEBUF image;       // plane 0 at the first row of the current strip
};
using XactionDescHdl = XactionDesc**;

// Callback of kObjCallBacks for the image-data modules: the start
// rectangle, the rows just delivered and the strip, all copies.
using ImageDataCallback = SInt16 (*)(long refCon, LONGRECT startRect, LONGRECT rows, IMAGEBUF image);
