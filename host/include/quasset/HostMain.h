// The host's main loop: it drives the framework's acquire entry through one
// acquisition after another as an editing host would, writes every image
// that arrives band by band through the export module of the chosen format
// while the thumbnail collector samples the same bands, stores each file's
// thumbnail in the user's thumbnail cache, and hands the written files, ten
// at a time or at the end of each acquisition, to the application the user
// chose (once confirmed in the run).
#pragma once

#include <quasset/ExportFront.h>
#include <quasset/HostPrefs.h>

#include <glimmerset/AcquireEntry.h>

#include <toolbox/Events.h>

using AcquireEntryProc = void (*)(short selector, AcquireRecord* record, long* data, short* result);

// The run: 0 after a normal end, or the error of setting up the export
// modules. `entry` is the framework's ScannerServiceEntry, or a test's.
int QuassetMain(AcquireEntryProc entry);

// The hand-over of written files to the target application has been
// confirmed for this run already (the program's arguments can say so).
void SetTargetConfirmed(bool confirmed);

SInt16 InitStuff(AcquireRecord* record);
SInt16 StartScanCallBackProc(Handle jobList, AcquireEventProc eventProc);
void GetNExtEventCallBackProc(SInt16 mask, EventRecord* event, SInt32 sleep, void* mouseRgn,
                              AcquireEventProc eventProc);
SInt16 CheckReturnedScanJobList(Handle jobList, OSType fileType, const IEFM_ShowUI* formats);
SInt16 IsJobImageTypeSupported(SInt16 imageType, SInt16 bitDepth, UInt32 modeBits);

// The format list of the running host (null outside QuassetMain).
const IEFM_ShowUI* HostFormatList();
