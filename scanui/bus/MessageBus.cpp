// The message bus: routing of events to the one target's event handler,
// of commands to the command handlers, and of host events to the acquire
// interface's update-event procedure.
#include <glimmerset/MessageBus.h>

#include "AcquireState.h"

#include <glimmerset/ScanJobUtils.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/EngineInterface.h>

namespace {

constexpr WindowCommands kOwnCommands{WM_PWCommand, WM_SWCommand, WM_SJWCommand, WM_IWCommand};
WindowCommands gCommands = kOwnCommands;

SInt16 HostUpdateEvent(long eventRecord) {
  if (!UIGetUpdateCallback()) UISetUICallBackProc(AIMStartScanCallbackProc, AIMUpdateEvent, SJUtil_AreAllJobsChecked);
  return UIGetUpdateCallback()(reinterpret_cast<EventRecord*>(eventRecord));
}

}  // namespace

WindowCommands& GetWindowCommands() { return gCommands; }
void ResetWindowCommands() { gCommands = kOwnCommands; }

SInt16 CIMEvent(SInt16 message, SInt16 target, long p1, long p2) {
  ECDB block{};
  block.code = message;
  block.operation = target;
  block.value = std::uintptr_t(p1);
  block.data = std::uintptr_t(p2);
  return CIMEventHandler(&block);
}

SInt16 CIMEventHandler(ECDB* block) {
  const SInt16 message = block->code;
  const long p1 = long(block->value);
  const long p2 = long(block->data);
  switch (block->operation) {
    case kCIMPreview: return PWEvent(message, p1, p2);
    case kCIMSettings: return SWEvent(message, p1, p2);
    case kCIMScanJob: return SJWEvent(message, p1, p2);
    case kCIMInfo: return IWEvent(message, p1, p2);
    case kCIMToolDialog: return AIEEvent(message, p1, p2);
    case kCIMHost: return HostUpdateEvent(p1);
    default: return 0;
  }
}

SInt16 CIMCallSelf(SInt16 message, SInt16 target, long p1, long p2) {
  switch (target) {
    case kCIMPreview: return PWCall(message, target, p1, p2);
    case kCIMSettings: return SWCall(message, target, p1, p2);
    case kCIMScanJob: return SJWCall(message, target, p1, p2);
    case kCIMInfo: return IWCall(message, target, p1, p2);
    default: return 0;
  }
}

void CIMBroadcastToAll(SInt16 message, SInt16 sender, long p1, long p2) {
  PWCall(message, sender, p1, p2);
  SWCall(message, sender, p1, p2);
  SJWCall(message, sender, p1, p2);
  IWCall(message, sender, p1, p2);
}

SInt16 PWCall(SInt16 message, SInt16 sender, long p1, long p2) { return gCommands.preview(message, sender, p1, p2); }
SInt16 SWCall(SInt16 message, SInt16 sender, long p1, long p2) { return gCommands.settings(message, sender, p1, p2); }
SInt16 SJWCall(SInt16 message, SInt16 sender, long p1, long p2) { return gCommands.scanJob(message, sender, p1, p2); }
SInt16 IWCall(SInt16 message, SInt16 sender, long p1, long p2) { return gCommands.info(message, sender, p1, p2); }
