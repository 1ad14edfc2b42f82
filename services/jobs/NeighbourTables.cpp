// The tables through which the job services reach the scanner engine, the
// pipeline's policies and the managers built later: the built-in answers
// and their replacement.
#include <servicore/ScanPolicy.h>
#include <servicore/ScannerAccess.h>
#include <servicore/ServiceHooks.h>

namespace {

SInt16 NoScanner() { return 0; }
SInt16 NoModel() { return -1; }
void NoScannerInfo(unsigned char* name, SInt16* model, SInt16*, SInt16*) {
  if (name) name[0] = 0;
  if (model) *model = -1;
}
SInt16 NothingOffered(SInt16, UInt32, void*, SInt16* flag) {
  if (flag) *flag = 0;
  return 0;
}
UInt32 Unadjusted(SInt16, UInt32 value) { return value; }
SInt16 NoMaterial(SInt16, SInt16) { return 0; }

constexpr ScannerAccess kNoScanner{NoScanner,      NoModel,      NoScannerInfo, NothingOffered,
                                   NothingOffered, Unadjusted,   NoMaterial};
ScannerAccess gScanner = kNoScanner;

UInt32 MinScanRes() { return 10; }
UInt32 MaxResolution() { return 9600; }
UInt32 MaxScaling() { return 1600; }
constexpr ScanPolicy kBuiltInPolicy{MinScanRes, MaxResolution, MaxResolution, MaxScaling};
ScanPolicy gPolicy = kBuiltInPolicy;

ServiceHooks gHooks{};

}  // namespace

const ScannerAccess& Scanner() { return gScanner; }
void SetScannerAccess(const ScannerAccess* table) { gScanner = table ? *table : kNoScanner; }

bool ScannerOffers(SInt16 capability, void* out) {
  if (gScanner.IsScanner() != 1) return false;
  SInt16 offered = 0;
  const SInt16 status = gScanner.SECapAvail(capability, 0, out, &offered);
  return status == kEngineOK && offered == 1;
}

const ScanPolicy& Policy() { return gPolicy; }
void SetScanPolicy(const ScanPolicy* table) { gPolicy = table ? *table : kBuiltInPolicy; }

const ServiceHooks& Hooks() { return gHooks; }
void SetServiceHooks(const ServiceHooks* table) { gHooks = table ? *table : ServiceHooks{}; }
