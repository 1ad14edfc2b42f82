// SPDX-License-Identifier: GPL-3.0-or-later
// ScanICEModule: the dust-removal scan module, the input module of a final
// scan when the job asks for dust removal (sequence construction flag
// bit 0). On its first continue step it scans the job twice into work
// files, in visible light and in the scanner's infrared pass, measures the
// registration offset, has the dust-removal library of the scanner's model
// family build the corrected image, and then delivers that image strip by
// strip. Everything else is the scan module's.
#pragma once

#include <servicore/DustRemovalInterface.h>
#include <servicore/ScanModule.h>

#include <toolbox/CFBundle.h>
#include <toolbox/Files.h>

#include <string>

enum : SInt16 {
  kICELibraryErr = -21640,   // the library answered -1
  kICEBeginErr = -21641,     // begin failed, or the library answered -3
  kICEProcessErr = -21642,   // any other library result; no library; a short output
};

class ScanICEModule : public ScanModule {
 public:
  ScanICEModule(const ModuleDesc* entry, KVsaNode** node);
  ~ScanICEModule() override;

  SInt16 entry(SSEQPacket* packet) override;
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;

  // Loads the library of the scanner's model family; 0, or the load error.
  SInt16 initICE_SHLB();
  bool libraryLoaded() const { return fLibraryLoaded; }
  SInt16 generation() const { return fGeneration; }
  // The files of the two-step processing: keeps the two passes and the
  // output, names the base image, the defect map and the temporary defect
  // map in their folder, deletes whatever the output and those three left
  // from an earlier run, and records the full paths of all six.
  void SetICEIOFile(const FSSpec* firstPass, const FSSpec* secondPass, const FSSpec* output);
  const std::string& baseImagePath() const { return fBasePath; }
  const std::string& defectMapPath() const { return fDefectPath; }
  const std::string& tempDefectMapPath() const { return fTempDefectPath; }

 protected:
  void beforeDownload() override;
  void adjustRequest(ScanSettings* s) override;
  void translateJob(ScanSettings* s, bool finalScan) override;
  LUTHdl tableForEngine(LUTHdl found) override;
  void adjustEngineTable(LUT* table) override;
  void engineImageReported(long* width, long* lines, long* rowBytes) override;

 private:
  SInt16 doPrepareScanFile(const FSSpec& folder, const char* name, FSSpec* file, SInt16* refNum);
  // One pass into an open file; the pass's status goes to *status.
  SInt16 doScan2File(ProgBase* progress, SInt32 lines, SInt16 refNum, SInt64* bytes, SInt16* status,
                     bool firstPass);
  // The two passes and the library's work: the first continue step.
  SInt16 processPasses(ProgBase* progress);
  // The library's processing with the progress object told of its rows.
  SInt32 runLibrary(ProgBase* progress);
  SInt16 deliver(SSEQPacket* p);
  // The tone curve the scanner was not given, on delivered colour rows.
  SInt16 applyToneCurve(IMAGEBUF rows);
  void RGBToGray(UInt8* rows, SInt32 count) const;
  SInt16 endLibrary();
  void closeAndDelete(SInt16* refNum, const FSSpec& file);
  bool greyJob() const;

  CFBundleRef fLibrary = nullptr;
  DICEBeginProc fBegin = nullptr;
  DICEProcessProc fProcess = nullptr;
  DICEEndProc fEnd = nullptr;
  DICEDetectProc fDetect = nullptr;
  DICECorrectProc fCorrect = nullptr;
  DICESetProgressProc fSetProgress = nullptr;  // optional: progress and stop while the library works
  bool fLibraryLoaded = false;
  bool fBegun = false;  // DICEBegin succeeded and DICEEnd is still owed
  SInt16 fGeneration = 0;
  SInt16 fModelCode = 0;
  SInt32 fOpticalRes = 0;
  SInt32 fScanAreaBottom = 0;  // pixels at the optical resolution
  LUTHdl fToneTable = nullptr;
  SInt32 fLastLibraryResult = 0;
  bool fProcessed = false;
  SInt16 fOutputRef = 0;
  FSSpec fFirst{}, fSecond{}, fOutput{};
  std::string fFirstPath, fSecondPath, fOutputPath;  // held whole
  FSSpec fBase{}, fDefects{}, fTempDefects{};
  std::string fBasePath, fDefectPath, fTempDefectPath;
  SInt32 fSavedWidth = 0, fSavedLines = 0, fSavedRowBytes = 0;
  std::vector<UInt8> fSample[2];
};
