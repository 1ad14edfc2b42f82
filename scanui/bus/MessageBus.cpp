// SPDX-License-Identifier: GPL-3.0-or-later
// The message bus: routing of events to the one target's event handler,
// of commands to the command handlers, and of host events to the acquire
// interface's update-event procedure, as the window manager installed them.
#include <glimmerset/MessageBus.h>

#include <servicore/EngineInterface.h>

namespace {

WindowEvents gEvents{};
// The installed commands are held twice: this copy stays as installed, while gCommands is the live
// one that GetWindowCommands hands out for changes. A reset copies this one over it.
WindowCommands gOwnCommands{};
WindowCommands gCommands{};

// A window without a handler answers 0, the same as an unknown target.
SInt16 Deliver(WindowEventProc handler, SInt16 message, long p1, long p2) {
  return handler ? handler(message, p1, p2) : 0;
}

}  // namespace

void InstallWindowRoutes(const WindowEvents& events, const WindowCommands& commands) {
  gEvents = events;
  gOwnCommands = commands;
  gCommands = commands;
}

WindowCommands& GetWindowCommands() { return gCommands; }
void ResetWindowCommands() { gCommands = gOwnCommands; }

SInt16 CIMEvent(SInt16 message, SInt16 target, long p1, long p2) {
  ECDB block{};
  block.code = message;
  block.operation = target;
  block.value = std::uintptr_t(p1);
  block.data = std::uintptr_t(p2);
  return CIMEventHandler(&block);
}

SInt16 CXMInitSwitchData(CXSwitchData* record) {
  if (!record) return 0;
  *record = CXSwitchData{};
  return 1;
}

// Routes by the operation field, which holds the target, while code holds the message. The block
// must not be null.
SInt16 CIMEventHandler(ECDB* block) {
  const SInt16 message = block->code;
  const long p1 = long(block->value);
  const long p2 = long(block->data);
  switch (block->operation) {
    case kCIMPreview: return Deliver(gEvents.preview, message, p1, p2);
    case kCIMSettings: return Deliver(gEvents.settings, message, p1, p2);
    case kCIMScanJob: return Deliver(gEvents.scanJob, message, p1, p2);
    case kCIMInfo: return Deliver(gEvents.info, message, p1, p2);
    case kCIMToolDialog: return Deliver(gEvents.toolDialog, message, p1, p2);
    // The host's procedure receives p1 alone; the message and p2 are dropped.
    case kCIMHost: return gEvents.host ? gEvents.host(p1) : 0;
    default: return 0;
  }
}

// Goes to the command table, not the event table, and passes the target on as the sender, so a
// window sees the call as its own. Tool dialog and host have no command entry and answer 0.
SInt16 CIMCallSelf(SInt16 message, SInt16 target, long p1, long p2) {
  switch (target) {
    case kCIMPreview: return PWCall(message, target, p1, p2);
    case kCIMSettings: return SWCall(message, target, p1, p2);
    case kCIMScanJob: return SJWCall(message, target, p1, p2);
    case kCIMInfo: return IWCall(message, target, p1, p2);
    default: return 0;
  }
}

// Runs in this fixed order and drops the answers. The sender's own window is called too and can
// tell by the sender argument.
void CIMBroadcastToAll(SInt16 message, SInt16 sender, long p1, long p2) {
  PWCall(message, sender, p1, p2);
  SWCall(message, sender, p1, p2);
  SJWCall(message, sender, p1, p2);
  IWCall(message, sender, p1, p2);
}

// These four call their entries without the null test Deliver makes, so InstallWindowRoutes has to
// fill them before a command is sent.
SInt16 PWCall(SInt16 message, SInt16 sender, long p1, long p2) { return gCommands.preview(message, sender, p1, p2); }
SInt16 SWCall(SInt16 message, SInt16 sender, long p1, long p2) { return gCommands.settings(message, sender, p1, p2); }
SInt16 SJWCall(SInt16 message, SInt16 sender, long p1, long p2) { return gCommands.scanJob(message, sender, p1, p2); }
SInt16 IWCall(SInt16 message, SInt16 sender, long p1, long p2) { return gCommands.info(message, sender, p1, p2); }
