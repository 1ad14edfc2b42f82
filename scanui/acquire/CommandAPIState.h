// SPDX-License-Identifier: GPL-3.0-or-later
// State of a command-API run shared by its units: the globals the commands
// read and write, and the helpers every command uses to answer through the
// block.
#pragma once

#include "AcquireState.h"

#include <glimmerset/CommandAPI.h>

extern SInt32 gCAPIUIFlag;
extern SInt32 gCAPIOperationFlag;
extern SInt16 gCAPIPixelFlavorBW;
extern SInt16 gCAPIPixelFlavor;
extern SInt16 gCAPIUseDefaultProgBar;
extern CAPIProgressProc gCAPIProgBarProc;
extern SInt32 gCAPIPBarUserData;
extern SInt16 gCAPI_ADFUSAGE;

// The block's `data` resolved as a pointer token; null when absent.
inline void* CAPIData(const CAPIParamBlock* block) { return TBPointerFromToken(block->u32(capiblock::kData)); }

// Ends a command: status 1 and 0 on success, else status and answer the error.
inline SInt16 CAPIDone(CAPIParamBlock* block, SInt16 error) {
  block->setS16(capiblock::kStatus, error == 0 ? SInt16(1) : error);
  return error;
}

// The current job's settings (locked by the database's handle), or null.
UISB* CAPICurrentJob(Handle* handle = nullptr);
// Rebuilds the run on a fresh run folder after the scanner or material
// changed: the context load and what follows it. 0, -16806, or the load
// error with status 0.
SInt16 capiReloadRun(CAPIParamBlock* block, bool sameMaterial);
// The run folder, with a context just loaded into it, becomes the parameter
// block's context with the default profiles; level-3 preferences saved.
void capiAdoptRunContext(const FSSpec& folder, SInt16 model);
// Releases the parameter block's profile set and resets the jobs' references.
void capiReleaseProfiles();
// Shared with the batch entry: the start and end notices to the sibling
// applications (kStartNotice, kEndNotice), and the modal-dialog support of
// the host's events.
void capiNotice(SInt16 notice);
void capiInitModalSupport();

// The action and value words of a command's parameter block, and the
// answer to an action a command does not know.
inline SInt16 Action(const CAPIParamBlock* b) { return b->s16(capiblock::kAction); }
inline SInt16 Value(const CAPIParamBlock* b) { return b->s16(capiblock::kValue); }
inline SInt16 NoAction(CAPIParamBlock* b) { return CAPIDone(b, kCAPIBadAction); }

// Inverts the band the acquire record holds when the client's pixel
// flavour for its image mode asks for the other sense.
void capiHandlePixelFlavor(AcquireRecord* record);

using CAPICommandProc = SInt16 (*)(CAPIParamBlock* block);
struct CAPICommand {
  SInt16 code;
  CAPICommandProc handler;
};
template <std::size_t N>
CAPICommandProc CAPIFindCommand(const CAPICommand (&table)[N], SInt16 code) {
  for (const CAPICommand& c : table)
    if (c.code == code) return c.handler;
  return nullptr;
}
// The handler of a command code, or null for a code outside the table.
CAPICommandProc CAPIDeviceCommand(SInt16 code);
CAPICommandProc CAPISettingCommand(SInt16 code);
extern UIEventProc gCAPIUIEventMessageProc;
extern SInt16 gCAPIUIReady;
