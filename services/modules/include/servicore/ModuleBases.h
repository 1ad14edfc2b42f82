// SPDX-License-Identifier: GPL-3.0-or-later
// The intermediate module bases: how a module takes part in the chain.
//   TransferModule   reads a strip from its input buffer and writes it,
//                    processed, into its downstream buffer at the same size
//   TransformModule  a transfer module whose output geometry differs
//   InfoModule       owns no buffer; looks at the strips in the downstream
//                    buffer (it borrows its neighbour's descriptor)
//   ImageDataModule  ('idat') an info module that hands every strip to the
//                    callback set with kObjCallBacks
//   InputModule      the first module: no input buffer; produces the rows
//   OutputModule     the last module: no downstream buffer
#pragma once

#include <servicore/BaseModule.h>

class TransferModule : public BaseModule {
 public:
  TransferModule(const ModuleDesc* entry, KVsaNode** node);
  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 doPostImageInfo(SSEQPacket* p) override;
  SInt16 doPostContinue(SSEQPacket* p) override;
  virtual SSEQPacket* doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  // Processes the strip from the input image into the downstream image. The
  // base copies it (nothing when both are the same rows).
  virtual SInt16 doProcessing(SSEQPacket* p);
  // True when the module has work to do; otherwise strips pass unchanged.
  virtual bool isModuleEnable() = 0;

 protected:
  UISB* fUISB = nullptr;  // the sequence's clones, from ScanParams until term
  UIPB* fUIPB = nullptr;
};

class TransformModule : public TransferModule {
 public:
  TransformModule(const ModuleDesc* entry, KVsaNode** node);
  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SInt16 doPostImageInfo(SSEQPacket* p) override;
};

class InfoModule : public BaseModule {
 public:
  InfoModule(const ModuleDesc* entry, KVsaNode** node);
  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  // Uses the downstream descriptor as its own; disposes its own only the
  // first time (never a borrowed one).
  SSEQPacket* doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
};

class ImageDataModule : public InfoModule {
 public:
  ImageDataModule(const ModuleDesc* entry, KVsaNode** node);
  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SInt16 doPostContinue(SSEQPacket* p) override;
};

class InputModule : public BaseModule {
 public:
  InputModule(const ModuleDesc* entry, KVsaNode** node);
  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  // Stamps the exchange and lays the image out in the downstream buffer.
  SInt16 doPostImageInfo(SSEQPacket* p) override;
  // Takes the layout recorded in a shared fixed buffer; -21602 when none.
  SInt16 doPostBufferInfo(SSEQPacket* p) override;
};

class OutputModule : public BaseModule {
 public:
  OutputModule(const ModuleDesc* entry, KVsaNode** node);
  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreBypassBuffer(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  virtual SSEQPacket* doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
};

// Pointer-to-handler conversions for a subclass's own handlers.
template <class M>
BaseModule::PreHandler AsPre(SSEQPacket* (M::*h)(SSEQPacket*, SSEQPacket*, SInt16&)) {
  return static_cast<BaseModule::PreHandler>(h);
}
template <class M>
BaseModule::PostHandler AsPost(SInt16 (M::*h)(SSEQPacket*)) {
  return static_cast<BaseModule::PostHandler>(h);
}
