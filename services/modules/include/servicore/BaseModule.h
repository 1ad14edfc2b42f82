// SPDX-License-Identifier: GPL-3.0-or-later
// BaseModule: the root class of every pipeline module. It owns the packet
// machinery (choosing the handlers of an action, filtering by module type and
// instance, forwarding, combining results), the module's transaction
// descriptor and a default handler for every action and generic sub-code.
//
// A concrete module overrides prepareEntry (calling its base's first) to
// change the handlers of the actions and sub-codes it handles, and
// overrides the handler operations themselves; handlers are virtual member
// functions, so a subclass override is the one called.
//
// Ownership: the module owns its descriptor handle and its carried-row
// stores; a descriptor it borrows from its neighbour (info modules, bypass)
// is never disposed by it, also not when it is initialised again.
#pragma once

#include <servicore/ModuleTable.h>
#include <servicore/SequencePacket.h>
#include <servicore/SmartSave.h>

#include <utilkit/DList.h>

class ProgBase;
struct UISB;
struct UIPB;

class BaseModule {
 public:
  using PreHandler = SSEQPacket* (BaseModule::*)(SSEQPacket* packet, SSEQPacket* spare, SInt16& result);
  using PostHandler = SInt16 (BaseModule::*)(SSEQPacket* packet);

  // State flags.
  static constexpr UInt32 kEnabled = 1u << 31;
  static constexpr UInt32 kBypassRefused = 1u << 30;
  static constexpr UInt32 kBypassed = 1u << 29;
  static constexpr UInt32 kInquiry0RGB = 1u << 28;

  // Buffer use.
  enum : SInt16 { kNoInputBuffer = 0, kInPlace = 1, kOwnOutputBuffer = 2 };

  // The smallest unit every module asks of the buffer budget (bytes).
  static constexpr Size kMinimumUnit = 5875200;

  // Copies type and init flags of the entry, keeps the node, allocates the
  // descriptor cleared with the entry's buffer type and fixed pixel size.
  // Without memory for the descriptor the module exists and its init fails
  // with memFullErr.
  BaseModule(const ModuleDesc* entry, KVsaNode** node);
  virtual ~BaseModule();
  BaseModule(const BaseModule&) = delete;
  BaseModule& operator=(const BaseModule&) = delete;

  // The module's packet entry: prepareEntry, then doPacket.
  virtual SInt16 entry(SSEQPacket* packet);
  // Chooses pre, forward and post handlers for the packet (the base tables).
  virtual void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post);
  // Runs the handlers when the packet is this module's, else forwards it.
  virtual SInt16 doPacket(SSEQPacket* packet, PreHandler pre, PostHandler forward, PostHandler post);
  bool IsMyPacket(const SSEQPacket* packet) const;
  // Hands the packet to the neighbour in its direction; 0 at the chain's end.
  virtual SInt16 callModule(SSEQPacket* packet);

  // ---- Pre handlers (base behaviour) ----
  virtual SSEQPacket* doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreImageInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreBufferInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreReset(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreJobRect(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreBufferReq(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreBuffers(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreUnbuffers(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreLockBuffer(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreUnlockBuffer(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreNewInitFlags(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreEnable(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreCallBacks(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreBypassBuffer(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreNewOutXactionDesc(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreInputBufferHandle(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreOutputBufferHandle(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreInquiry0RGB(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreModuleID(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreNextModuleID(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreCountMe(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreDiskSpaceReq(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreWorkDirSpec(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreGetModuleType(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreModuleLUT(SSEQPacket* p, SSEQPacket* spare, SInt16& result);

  // ---- Post handlers ----
  virtual SInt16 doPostImageInfo(SSEQPacket* p);
  virtual SInt16 doPostBufferInfo(SSEQPacket* p);
  virtual SInt16 doPostStart(SSEQPacket* p);
  virtual SInt16 doPostContinue(SSEQPacket* p);

  // ---- Operations for subclasses ----
  // Merges a module's needs into the record: use and minimum the larger,
  // unit the largest of unit, size and minimum. -21603 without a record.
  SInt16 updateBufferReq(BufferReq* req, SInt16 use, Size size, Size minimum);
  virtual SInt16 updateWorkBufferReq(Size* total, Size bytes);
  // The size this module needs from upstream for the size asked of it; the
  // default asks for the same.
  virtual void calRequestImageInfo(ImageInfo* requested, ImageInfo* upstreamRequest);
  Size calInBufferSize() const;
  // Places the input image at the requested rows and clips the request to
  // the rows left in the input buffer.
  virtual SInt16 setUpContinueInXaction(SSEQContinueInfo* info);
  virtual SInt16 setBufferImageInfo(ImageInfo info, UInt32 stamp);
  virtual SInt16 setScanImageInfo(ImageInfo info, UInt32 stamp);
  virtual SInt16 setUpFixedBuffer(ImageInfo info, UInt32 stamp);
  Size offsetBytesInBuffer(const IMAGEBUF* image, const LONGRECT* rect, SInt16 pixelBytes) const;
  SInt16 add2TotalWeight(ProgBase* progress, const LONGRECT* rect);
  SInt16 add2TotalWeight(ProgBase* progress, SInt64 rows);
  SInt16 updateProgBar(ProgBase* progress, LONGRECT* rect, IMAGEBUF* image = nullptr);
  SInt16 updateProgBar(ProgBase* progress, SInt64 rows);
  // Carried rows: the store is disposed and remade for the rectangle.
  SInt16 writeSaveLines(LONGRECT* rect, SaveBase** store, long* width, long* height, IMAGEBUF* image);
  SInt16 readInSavedLines(UInt8** rows);
  SInt16 readOutSavedLines(UInt8** rows);
  void lockXactionDescs();
  void unlockXactionDescs();

  // Size estimates from the settings blocks (no module state): the output
  // size in pixels, and the larger of the byte sizes of the output image
  // upright and turned by 90 degrees (64-bit; 0 without both blocks).
  static SInt16 doEstimateDim(const UISB* uisb, const UIPB* uipb, long* width, long* height);
  static Size doEstimateChannelSize(const UISB* uisb, const UIPB* uipb);

  // ---- State (read by the sequence and by tests) ----
  ModuleType moduleType() const { return fModuleType; }
  UInt32 initFlags() const { return fInitFlags; }
  UInt32 stateFlags() const { return fStateFlags; }
  SInt16 bufferUse() const { return fBufferUse; }
  KVsaNode** node() const { return fNode; }
  XactionDescHdl ownDesc() const { return fOwnDesc; }
  XactionDescHdl downstreamDesc() const { return fOutDesc; }
  UInt32 weight() const { return fWeight; }
  Size channelSize() const { return fChannelSize; }

 protected:
  XactionDesc* own() const { return fOwnDesc ? *fOwnDesc : nullptr; }
  XactionDesc* out() const { return fOutDesc ? *fOutDesc : nullptr; }
  // Disposes the descriptor this module owns (its own, or the one kept while
  // it borrows another) and forgets the borrowed one.
  void releaseOwnDesc();
  // The run state init clears: locked address and size, carried stores,
  // bypass and substituted descriptors (given back first).
  void clearRunState();
  // Clears the bypass mark and gives back the descriptors a bypass or a
  // substitute replaced.
  void undoBypass();

  ModuleType fModuleType;
  UInt32 fInitFlags;
  SInt16 fBufferUse = kInPlace;
  UInt32 fStateFlags;
  KVsaNode** fNode;
  UInt32 fWeight = 0;
  Size fChannelSize = 0;
  XactionDescHdl fOwnDesc = nullptr;
  bool fOwnBorrowed = false;  // fOwnDesc is a neighbour's (info modules)
  SaveBase* fCarriedIn = nullptr;
  long fCarriedInCount = 0;
  XactionDescHdl fSavedOwnDesc = nullptr;
  XactionDescHdl fOutDesc = nullptr;
  SaveBase* fCarriedOut = nullptr;
  long fCarriedOutCount = 0;
  XactionDescHdl fSavedOutDesc = nullptr;
  ImageInfo fRequested{};
  ImageInfo fInput{};
  FSSpec* fWorkDir = nullptr;
  SInt32 fDiskSpace = 0;
  ImageDataCallback fCallback = nullptr;
  long fCallbackValue = 0;
};

// The node that holds a module in the sequence's module list.
struct ModuleNode {
  KVsaNode link;
  BaseModule* module;
};
