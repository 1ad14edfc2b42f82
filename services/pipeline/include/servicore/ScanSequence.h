// SPDX-License-Identifier: GPL-3.0-or-later
// SSEQ: one scan sequence, a chain of modules built from a module table.
// The sequence owns its module objects (deleted with it, each through its
// own class's destructor) and clones of the job's settings and parameter
// blocks; it borrows the table (its creator disposes it after deleting the
// sequence). Every operation hands one packet to the entry module (the
// table's last entry). A sequence is used by one thread at a time.
//
// A sequence whose construction failed has no entry module: its creator
// reads constructResult() and only deletes it.
#pragma once

#include <servicore/BaseModule.h>
#include <servicore/BufferManager.h>
#include <servicore/MThread.h>
#include <servicore/ModuleTable.h>
#include <servicore/SequencePacket.h>

class ProgBase;
struct UISB;
struct UIPB;

// doSequence flags.
enum : SInt32 {
  kSeqInit = 0x1,
  kSeqAssignBuffers = 0x2,
  kSeqParameters = 0x4,
  kSeqUpdateParameters = 0x8,
  kSeqImageInfo = 0x10,
  kSeqBufferInfo = 0x20,
  kSeqJobRect = 0x40,
  kSeqResolution = 0x80,
  kSeqRun = 0x100,  // lock, start, all strips, finish, unlock
  kSeqTerm = 0x200,
};

// Called after every strip with the image rectangle, the rows just
// delivered and the output image.
using SSEQStripCallback = void (*)(long refCon, const LONGRECT* image, const LONGRECT* strip, IMAGEBUF* output);

struct SSEQDoStruct {
  SInt32 flags;
  BufferListRef bufferList;
  UISB* uisb;
  UIPB* uipb;
  SInt16 flagWord;     // for parameters
  SInt16 stripCount;   // 0 or less becomes 1 (written back)
  long callbackValue;
  SSEQStripCallback callback;
  ProgBase* progress;
  ImageInfo* info;
  LONGRECT* jobRect;
  IMAGEBUF* output;
};

// Module types of this folder; the factory knows these classes.
enum : ModuleType {
  kMemInModuleType = FourCC("mim "),
  kFileInModuleType = FourCC("fim "),
  kMemOutModuleType = FourCC("mom "),
  kDispOutModuleType = FourCC("dom "),
  kFileOutModuleType = FourCC("fom "),
  kImageDataModuleType = FourCC("idat"),
};

class SSEQ {
 public:
  explicit SSEQ(ModuleTableHdl table, long flags = 0);
  virtual ~SSEQ();
  SSEQ(const SSEQ&) = delete;
  SSEQ& operator=(const SSEQ&) = delete;

  // Loads 'ssqN' or 'ssqL' `id` as a detached, converted table (0 for any
  // other type, a missing resource or one shorter than its count).
  static ModuleTableHdl getSequence(ResType type, SInt16 id);
  static ModuleTableHdl getSequence(SInt16 id) { return getSequence(kNativeSequenceType, id); }
  static ModuleTableHdl getNativeSequence(SInt16 id) { return getSequence(kNativeSequenceType, id); }
  static ModuleTableHdl getLCHSequence(SInt16 id) { return getSequence(kLCHSequenceType, id); }
  static void disposeSequence(ModuleTableHdl table);

  // Builds the modules: -21604 no usable table, memFullErr memory (also a module
  // constructor that failed), -21605 a type without a class; on failure
  // nothing is left built.
  virtual SInt16 construct(long flags);
  virtual SInt16 init();
  virtual SInt16 parameters(UISB* uisb, UIPB* uipb, SInt16 flags);
  virtual SInt16 updateParameters(const UISB* uisb, long mask, const UIPB* uipb, long);
  virtual SInt16 bufferRequirements(BufferReq* req);
  // Allocates every buffer of the table (BUFMAllocateScanBuffers); a zero
  // size or minimum is taken from the modules' requirements.
  virtual BufferListRef allocation(long size, long minimum);
  BufferListRef allocation(long size, long, long) { return allocation(size, 0); }
  virtual void deallocation(BufferListRef list);
  virtual SInt16 assignBuffers(BufferListRef list);
  virtual SInt16 assignWorkBuffers(void* record);
  virtual SInt16 unassignBuffers();
  virtual SInt16 callModule(BaseModule* startModule, BaseModule* instance, ModuleType type, SInt32 actionType,
                            SInt32 objectType, SInt16 param1, SInt16 param2, std::intptr_t data, std::intptr_t data2);
  virtual SInt16 setModule(BaseModule* instance, ModuleType type, SInt32 objectType, SInt16 param1, SInt16 param2,
                           std::intptr_t data, std::intptr_t data2);
  virtual SInt16 getModule(BaseModule* instance, ModuleType type, SInt32 objectType, SInt16 param1, SInt16 param2,
                           std::intptr_t data, std::intptr_t data2);
  virtual SInt16 reset();
  virtual SInt16 setJobRect(LONGRECT* rect);
  virtual SInt16 imageInfo(ImageInfo* info);
  virtual SInt16 bufferInfo(ImageInfo* info);
  virtual SInt16 lockBuffers();
  virtual SInt16 unlockBuffers();
  virtual SInt16 start(LONGRECT* rect, ProgBase* progress);
  virtual SInt16 cont(LONGRECT* request, LONGRECT* delivered, IMAGEBUF* image, ProgBase* progress);
  virtual SInt16 finish();
  virtual SInt16 term();
  virtual SInt16 destruct();
  SInt16 doSequence(long flags, BufferListRef list, UISB* uisb, UIPB* uipb, SInt16 flagWord, ProgBase* progress,
                    ImageInfo* info, LONGRECT* jobRect, IMAGEBUF* output);
  // A whole pass. Strips are at least one row; a strip that delivers no
  // rows ends the pass with -21612, so no pass can loop for ever.
  virtual SInt16 doSequence(SSEQDoStruct* s);
  virtual SInt16 setUpSettingBlocks(const UISB* uisb, const UIPB* uipb);
  // The factory: the module for the entry, or null for a type without a
  // class. May throw std::bad_alloc (construct catches it).
  virtual BaseModule* newModule(const ModuleDesc* entry, KVsaNode** node, long flags);

  SInt16 constructResult() const { return fConstructResult; }
  BaseModule* entryModule() const { return fEntryModule; }
  ModuleTableHdl table() const { return fTable; }
  DListID moduleList() const { return fModules; }
  UISB* settingsClone() const { return fUISB; }
  UIPB* parametersClone() const { return fUIPB; }
  const LONGRECT& currentRect() const { return fCurrent; }
  const LONGRECT& imageRect() const { return fImage; }

 protected:
  // For a subclass with a factory of its own: keeps the table and builds
  // nothing, so that the subclass's constructor runs construct once its
  // newModule is in place.
  struct DeferConstruction {};
  SSEQ(ModuleTableHdl table, DeferConstruction) : fTable(table) {}

  SInt16 send(SSEQPacket* packet, BaseModule* startModule = nullptr);
  SInt16 sendObject(SInt32 actionType, SInt32 objectType, std::intptr_t data, std::intptr_t data2 = 0);

  ModuleTableHdl fTable;
  DListID fModules = nullptr;
  BaseModule* fEntryModule = nullptr;
  UISB* fUISB = nullptr;
  UIPB* fUIPB = nullptr;
  LONGRECT fCurrent{};
  LONGRECT fImage{};
  SInt16 fConstructResult = 0;
};

// Runs doSequence on a cooperative thread: set the sequence and the do
// struct (and optionally settings and parameter block handles, cloned into
// the sequence when the struct has none), then makeThread(SSEQThreadEntry,
// ...). The object deletes itself when the pass ends (the owner's word, a
// pointer to the thread object, is cleared first); the sequence is not
// deleted.
class MSSEQThread : public MThread {
 public:
  explicit MSSEQThread(SSEQ* sequence) : fSequence(sequence) { fDo.stripCount = 1; }
  SSEQ* fSequence;
  SSEQDoStruct fDo{};
  Handle fUISBHandle = nullptr;
  Handle fUIPBHandle = nullptr;
};
void* SSEQThreadEntry(void* thread);
