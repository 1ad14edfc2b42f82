// SPDX-License-Identifier: GPL-3.0-or-later
// The connection-manager client: loads the connection-manager bundle of the
// installed system, keeps the table of interface kinds it supports and asks
// it for bus counts and the devices on one bus, for the scanner probe
// dialog. Main thread only.
#pragma once

#include <servicore/ConnectionInterface.h>

#include <toolbox/MacTypes.h>

#include <cstdint>

enum { kSCMMaxInterfaces = 5, kSCMMaxDevices = 16 };

// One device as handed to the caller.
struct SCMBusDeviceInfo {
  SInt16 valid;
  Str31 product;         // length 16, then INQUIRY bytes 16-31
  unsigned char revision[18];  // length 4, then INQUIRY bytes 32-35; the rest 0
  std::uintptr_t deviceRef;
};

struct SCMInterfaceEntry {
  SInt16 kind;
  SInt16 busCount;
  Str31 name;
};

// 1 (table built), 0 (no entry or no supported kind) or fnfErr (no bundle).
SInt16 SCM_Init();
SInt16 SCM_Term();
SInt16 SCM_CallServiceFunction(SCM_DevInfoServiceBlock* block);
SInt16 SCM_IsAvailable(SInt16 kind);
SInt16 SCM_GetBusCount(SInt16 kind);
SInt16 SCM_GetInterfaceString(SInt16 kind, unsigned char* name);
SInt16 SCM_GetDeviceInfo(SInt16 kind, SInt16 bus, SInt16 max, SInt16* count, SCMBusDeviceInfo* out);
SInt16 SCM_SetupIFArray();
SInt16 SCM_GetInterfaceInfo(SInt16 index, SInt16* kind, SInt16* busCount, unsigned char* name);
const SCMInterfaceEntry* SCM_GetInterfaceInfo(SInt16 index);
SInt16 SCM_GetInterfaceNumber();
SInt16 SCM_GetBusNumber(SInt16 kind);
