// The headless defaults of the acquisition's outside steps.
#include <glimmerset/AcquireHooks.h>

#include <servicore/ScanSequence.h>

namespace {

constexpr SInt16 kLeaveLoop = 0x1;

AcquireHooks Defaults() {
  AcquireHooks h{};
  h.showUI = [](SInt16, UIPB*) -> SInt16 { return 0; };
  h.processEvent = [](EventRecord*) -> SInt16 { return kLeaveLoop; };
  h.warmUp = [](UIPB*) -> SInt16 { return 1; };
  h.paperCheck = [](SInt16) -> SInt16 { return 1; };
  h.scanFrom = [](UISB*, UIPB*, SInt16* source) -> SInt16 {
    *source = 0;
    return 1;
  };
  h.newSequence = [](ModuleTableHdl table, long flags) -> SSEQ* { return new (std::nothrow) SSEQ(table, flags); };
  h.sendNotice = [](SInt16, UInt32, SInt16) -> SInt16 { return 0; };
  return h;
}

AcquireHooks gHooks = Defaults();

}  // namespace

AcquireHooks& GetAcquireHooks() { return gHooks; }
void ResetAcquireHooks() { gHooks = Defaults(); }
