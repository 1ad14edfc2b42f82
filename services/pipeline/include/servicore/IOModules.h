// SPDX-License-Identifier: GPL-3.0-or-later
// The modules at the two ends of sequences that do not talk to the scanner:
//   'mim ' MemInModule    rows the caller already placed in the next buffer
//   'fim ' FileInModule   the job's stored preview, or a blank image
//   'mom ' MemOutModule   hands the last buffer's description to the caller
//   'dom ' DispOutModule  converts the result to 32-bit display pixels
//   'fom ' FileOutModule  writes the result as the job's stored preview
// The file modules go through the job-file manager's calls (PreviewFiles.h).
#pragma once

#include <servicore/ModuleBases.h>
#include <servicore/PreviewImage.h>

#include <toolbox/Files.h>

// The file layer's result as a pipeline result: 0 -> 1, positive ->
// -21607, negative unchanged (through TestRetVal).
SInt16 FSErrToSSEQErr(SInt16 error);

class MemInModule : public InputModule {
 public:
  MemInModule(const ModuleDesc* entry, KVsaNode** node);
  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreImageInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  virtual SSEQPacket* doPreResolution(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreMaxOutputDepth(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
};

class MemOutModule : public OutputModule {
 public:
  MemOutModule(const ModuleDesc* entry, KVsaNode** node);
  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SInt16 doPostContinue(SSEQPacket* p) override;
};

class DispOutModule : public OutputModule {
 public:
  // Init-flag bits: 0 line art shown as 1 bit, 1 as 8-bit grey; 2 grey
  // jobs shown as 8-bit grey, 3 as 8-bit indexed; 5 colour as 0rgb. Bit 2
  // also picks the grey expansion's channel argument.
  DispOutModule(const ModuleDesc* entry, KVsaNode** node);
  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  virtual SInt16 doPostScanParams(SSEQPacket* p);
  // Also keeps rows widened to four bytes a pixel inside a buffer of no
  // fixed pixel size.
  SSEQPacket* doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 doPostContinue(SSEQPacket* p) override;

  SInt16 displayDepth() const { return fDispDepth; }
  SInt16 displayFormat() const { return fDispFormat; }

 private:
  SInt16 fJobDepth = 0;
  SInt16 fJobFormat = 0;
  SInt16 fDispDepth = 24;
  SInt16 fDispFormat = 1;
  UISB* fUISB = nullptr;
  UIPB* fUIPB = nullptr;
};

// FileInResult record (data of kObjFileInResult).
struct FileInResult {
  SInt16 readStatus;
  SInt16 read;  // 1 when the stored preview was read
  PREVIEWIMAGE preview;
};

class FileInModule : public InputModule {
 public:
  static constexpr SInt16 kTooLargeErr = -3001;  // the stored preview does not fit the buffer

  FileInModule(const ModuleDesc* entry, KVsaNode** node);
  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreImageInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 doPostImageInfo(SSEQPacket* p) override;
  SSEQPacket* doPreBufferInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  virtual SSEQPacket* doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreResolution(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreFileInResult(SSEQPacket* p, SSEQPacket* spare, SInt16& result);

 private:
  // Fills the rows of the downstream strip with the blank value.
  SInt16 fillBlank(bool afterFailedRead);

  FSSpec fSpec{};
  IMAGEBUF fImage{};
  PREVIEWIMAGE fPreview{};
  LONGRECT fLinesDone{};
  UInt16 fState = 0;  // bit 0: reading the stored preview
  SInt16 fReadStatus = 1;
  SInt16 fResolution = 0;
  LONGRECT fFrame{};  // preview frame in pixels
  UISB* fUISB = nullptr;
  UIPB* fUIPB = nullptr;
};

class FileOutModule : public OutputModule {
 public:
  FileOutModule(const ModuleDesc* entry, KVsaNode** node);
  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 doPostImageInfo(SSEQPacket* p) override;
  SInt16 doPostStart(SSEQPacket* p) override;
  SInt16 doPostContinue(SSEQPacket* p) override;
  virtual SInt16 doPostFinish(SSEQPacket* p);
  SSEQPacket* doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;

 private:
  FSSpec fSpec{};
  IMAGEBUF fImage{};
  PREVIEWIMAGE fPreview{};
  SInt16 fPreviewKind = 0;
  UISB* fUISB = nullptr;
  UIPB* fUIPB = nullptr;
  Handle fExportRef = nullptr;
};
