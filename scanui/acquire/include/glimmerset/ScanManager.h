// SPDX-License-Identifier: GPL-3.0-or-later
// The scan manager: brings the scanner access up and down for an
// acquisition, builds and starts the final-scan sequence of one job, runs
// it band by band and takes it down again. One scan is one scan-manager
// reference (0: none).
#pragma once

#include <servicore/ModuleTable.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/ImageBuf.h>

#include <toolbox/MacTypes.h>

class ProgBase;

// Failures of the scan manager's own.
enum : SInt16 {
  kSMInvalidContext = -9601,  // the batch context names no valid model
  kSMNoModuleTable = -9312,   // no module table for the job's scan scenario
};

using SMRef = long;
using SMPaletteProc = SInt16 (*)(SMRef smRef, long bufferRef, Handle job, UIPB* uipb, SInt16 model, ProgBase* bar,
                                 long palData);

// 1, or the failure. A full start finds the scanners (waiting up to the
// parameter block's search window for the remembered count) and loads the
// model's preferences; a later start of the same host run reselects.
SInt16 SMInitDoScan(SInt32 memory, SInt16* skipEngineTest, SInt16 fullStart, UIPB* uipb);
// Starts without the interactive search: batch acquisition selects the
// scanner of the given settings context's model (kSMInvalidContext when the
// context is not valid) and makes the context current; the command API
// selects the first scanner found. 1, or the failure; kAcqNoScanner when no
// scanner answers.
SInt16 SMInitDoScanNoUI(SInt32 memory, SInt16* skipEngineTest, FSSpec* context, UIPB* uipb);
SInt16 SMInitDoScanForCAPI(SInt32 memory, SInt16* skipEngineTest, FSSpec* context, UIPB* uipb);
// The model's level-2 and level-3 preferences loaded into `uipb`, with the
// settings context they name made current; answers that context.
FSSpec SMLoadModelPreferences(SInt16 model, UIPB* uipb);
// Scratch files deleted; the current scanner, `model` and `context` noted
// in `uipb` and the preferences of levels 1 to 3 saved.
void SMStorePreferences(SInt16 model, const FSSpec& context, UIPB* uipb);
// When the preferences remember another scanner than the current one, the
// engines are started again and that scanner selected: 1, or the failing
// step's answer.
SInt16 SMSelectRememberedScanner(UIPB* uipb);
// Ends the acquisition's use of the scanner: SMTermDoScan closes the
// scanner and the engines; SMHoldDoScan leaves them open for the next
// start of the host run, which takes the scanner as it is, without
// searching or opening it again (a scanner the person stopped may still
// answer busy, and cannot be asked who it is until it is done). A start
// that does not take it closes it first (SMReleaseHeldScanner), and so does
// a host run that ends with no start after the finish that held it.
void SMTermDoScan();
void SMHoldDoScan();
void SMReleaseHeldScanner();

// The sequence identifier of the job's final scan, and its module table
// (null when the resources hold none).
UInt16 SMGetScanScenarioID(const UISB* job, const UIPB* uipb);
ModuleTableHdl SMGetFinalScanTable(const UISB* job, const UIPB* uipb);

// The scan of `job` started; 0 with *result set on failure. `freeSpace`
// (bytes) is lowered by the sequence's own disk needs.
SMRef SMStartScan(SInt16 model, Handle job, UIPB* uipb, SInt64* freeSpace, ProgBase* bar, SMPaletteProc palette,
                  long palData, SInt16* result);
// 1 when a band was produced, 0 when no rows are left, else the failure.
SInt16 SMContinueScan(SMRef smRef);
// Takes the scan down; a completed job (not aborted, state 3) becomes 1.
void SMFinishScan(SMRef smRef, SInt16* jobState, SInt16 aborted);
SInt16 SMGetOutBuffer(SMRef smRef, IMAGEBUF* out);
SInt16 SMGetImageInfo(SMRef smRef, SInt32* width, SInt32* height, SInt32* rowBytes);

// The palettes of an indexed-colour scan, each into the job's palette
// block. The adaptive palette is made by a preliminary pass over the whole
// frame (at a resolution that fits the scan buffer) through the job's own
// sequence; `palData` is the indexed-colour module's palette record
// (ICMPaletteRecord), 0 for no pass. 1, or the first failure.
SInt16 SMSetupPalette(SMRef smRef, long bufferRef, Handle job, UIPB* uipb, SInt16 model, ProgBase* bar,
                      long palData);
SInt16 SMSetupPaletteUniform(SMRef smRef, long bufferRef, Handle job, UIPB* uipb, SInt16 model, ProgBase* bar,
                             long palData);

// Working buffers the modules ask for (their parameter 32): three pairs of
// sizes; the first of each adds to the total, the second of the last two
// pairs are the two buffers to allocate.
struct WorkBufferReq {
  Size words[6];
};
struct WorkBufferAssign {
  SInt16 tag;  // 100 once filled
  Size size1;
  Handle buffer1;
  Size size2;
  Handle buffer2;
};
Size GetWorkBufferSize(const WorkBufferReq* req);
SInt16 AllocateWorkingBuffers(WorkBufferAssign* assign, const WorkBufferReq* req, SInt16 memoryKind);
SInt16 ReleaseWorkingBuffers(WorkBufferAssign* assign);
