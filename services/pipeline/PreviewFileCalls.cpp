// The preview-file entries the file modules call, and the built-in table
// of a system that stores no previews.
#include <servicore/PreviewFileCalls.h>

namespace {

constexpr SInt16 kNoFile = -43;

SInt16 Open(UInt32, FSSpec*, SInt16, SInt16, SInt16) { return kNoFile; }
SInt16 HasPreview(UInt32, LONGRECT*) { return 0; }
SInt16 ReadHeader(const FSSpec*, IMAGEBUF*, PREVIEWIMAGE*) { return kNoFile; }
SInt16 ReadContinue(Ptr, const Rect*, IMAGEBUF*) { return kNoFile; }
SInt16 Nothing() { return 0; }
SInt16 WriteHeader(const FSSpec*, const IMAGEBUF*, const PREVIEWIMAGE*) { return kNoFile; }
SInt16 WriteInfo(const FSSpec*, IMAGEBUF*, PREVIEWIMAGE*, Handle) { return kNoFile; }
SInt16 WriteContinue(Ptr, const Rect*, IMAGEBUF*, Handle) { return kNoFile; }
SInt16 RefCall(Handle) { return 0; }
SInt16 WriteFinish(Handle) { return kNoFile; }
SInt16 LoadExport(Handle* ref) {
  if (ref) *ref = nullptr;
  return 0;
}

constexpr PreviewFiles kBuiltIn = {Open,        HasPreview,   ReadHeader, ReadHeader, ReadHeader, ReadContinue,
                                   Nothing,     WriteHeader,  WriteInfo,  WriteInfo,  WriteContinue, WriteFinish,
                                   Nothing,     Nothing,      Nothing,    Nothing,    LoadExport, RefCall,
                                   RefCall,     RefCall};

PreviewFiles gTable = kBuiltIn;

}  // namespace

const PreviewFiles& Previews() { return gTable; }

void SetPreviewFiles(const PreviewFiles* table) { gTable = table ? *table : kBuiltIn; }
