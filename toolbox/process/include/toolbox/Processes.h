// SPDX-License-Identifier: GPL-3.0-or-later
// Process Manager: this process, the programs it launched, and launching
// programs from their FSSpecs.
//
// The process list holds this process (the current process) and each program
// launched through LaunchApplication or Launch Services while it runs, in the
// order they were launched. A process's signature is the creator code of its
// program file (a bundle's from its Contents/PkgInfo; this process's:
// TBSetCurrentProcessSignature, '????' until set). Programs are started with posix_spawn and an argument vector (the
// program, then the documents' paths), never through a shell; each launch is
// also recorded as an effect for tests (UITestDriver.h).
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

struct ProcessSerialNumber {
  UInt32 highLongOfPSN;
  UInt32 lowLongOfPSN;
};
using ProcessSerialNumberPtr = ProcessSerialNumber*;

enum : UInt32 { kNoProcess = 0, kSystemProcess = 1, kCurrentProcess = 2 };

struct ProcessInfoRec {
  UInt32 processInfoLength;  // in: the record's size the caller knows (60 in the classic layout)
  StringPtr processName;     // in: a Str31 buffer or null
  ProcessSerialNumber processNumber;
  UInt32 processType;        // 'APPL'
  OSType processSignature;
  UInt32 processMode;
  Ptr processLocation;
  UInt32 processSize;
  UInt32 processFreeMem;
  ProcessSerialNumber processLauncher;
  UInt32 processLaunchDate;  // ticks
  UInt32 processActiveTime;
  FSSpecPtr processAppSpec;  // in: a buffer or null
};
using ProcessInfoRecPtr = ProcessInfoRec*;

OSErr GetCurrentProcess(ProcessSerialNumber* PSN);
OSErr GetFrontProcess(ProcessSerialNumber* PSN);
// From kNoProcess, the first process; procNotFound after the last (the serial
// number becomes kNoProcess) or for an unknown one.
OSErr GetNextProcess(ProcessSerialNumber* PSN);
// paramErr for an info length below 60 bytes' worth of fields; procNotFound.
OSErr GetProcessInformation(const ProcessSerialNumber* PSN, ProcessInfoRec* info);
// Front process bookkeeping only: the application of this process stays the
// front one unless a test says otherwise (TBUITestSetApplicationFront).
OSErr SetFrontProcess(const ProcessSerialNumber* PSN);
OSErr SameProcess(const ProcessSerialNumber* PSN1, const ProcessSerialNumber* PSN2, Boolean* result);
// Signature of the current process.
void TBSetCurrentProcessSignature(OSType signature);
// Waits for a launched process to end (test helper) and forgets it;
// *exitStatus gets its exit status. procNotFound for an unknown process.
OSErr TBWaitForProcess(const ProcessSerialNumber* PSN, int* exitStatus);

// ---- LaunchApplication ------------------------------------------------------

using LaunchFlags = UInt16;
enum : LaunchFlags {
  launchContinue = 0x4000,
  launchNoFileFlags = 0x0800,
  launchUseMinimum = 0x0400,
  launchDontSwitch = 0x0200,
  launchAllow24Bit = 0x0100,
  launchInhibitDaemon = 0x0080,
};
enum : UInt16 { extendedBlock = 0x4C43 /* 'LC' */, extendedBlockLen = 32 };

// Application parameters ('appa'): the documents a launched program opens.
// This port reads them as a block made by NewPtr (its size is checked)
// holding a big-endian 32-bit count and that many FSSpecs in
// their 70-byte stored form (TBStoreFSSpec); AECoerceDesc of an
// open-documents event to typeAppParameters produces the block's bytes.
using AppParametersPtr = Ptr;

struct LaunchParamBlockRec {
  UInt32 reserved1;
  UInt16 reserved2;
  UInt16 launchBlockID;       // extendedBlock
  UInt32 launchEPBLength;     // extendedBlockLen
  UInt16 launchFileFlags;
  LaunchFlags launchControlFlags;
  FSSpecPtr launchAppSpec;
  ProcessSerialNumber launchProcessSN;  // out
  UInt32 launchPreferredSize;
  UInt32 launchMinimumSize;
  UInt32 launchAvailableSize;
  AppParametersPtr launchAppParameters;
};
using LaunchPBPtr = LaunchParamBlockRec*;

// Starts the program of launchAppSpec: an executable file, or a bundle folder
// Name.ext whose Contents/MacOS/Name is executable. paramErr for a bad block;
// fnfErr when the file is missing; kLSNotAnApplicationErr when it cannot be
// run; memFullErr when it could not be started.
OSErr LaunchApplication(LaunchPBPtr LaunchParams);
