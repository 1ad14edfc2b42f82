// Result codes of the platform layer, with the values the system's stored
// data and callers rely on.
#pragma once

enum : short {
  noErr = 0,
  // General
  paramErr = -50,
  unimpErr = -4,
  userCanceledErr = -128,
  // Files
  dirFulErr = -33,
  dskFulErr = -34,
  nsvErr = -35,
  ioErr = -36,
  bdNamErr = -37,
  fnOpnErr = -38,
  eofErr = -39,
  posErr = -40,
  tmfoErr = -42,
  fnfErr = -43,
  wPrErr = -44,
  fLckdErr = -45,
  vLckdErr = -46,
  fBsyErr = -47,
  dupFNErr = -48,
  opWrErr = -49,
  rfNumErr = -51,
  permErr = -54,
  wrPermErr = -61,
  dirNFErr = -120,
  notAFileErr = -1302,
  catChangedErr = -1304,
  errFSBadFSRef = -1401,
  errFSNotAFolder = -1407,
  pathTooLongErr = -2110,
  afpAccessDenied = -5000,
  // Memory
  memFullErr = -108,
  nilHandleErr = -109,
  memAdrErr = -110,
  memWZErr = -111,
  memPurErr = -112,
  memAZErr = -113,
  memPCErr = -114,
  memBCErr = -115,
  memSCErr = -116,
  memLockedErr = -117,
  // QuickDraw
  pixMapTooDeepErr = -148,
  cNoMemErr = -152,
  cDevErr = -155,
  cResErr = -156,
  // Resources
  resNotFound = -192,
  resFNotFound = -193,
  addResFailed = -194,
  addRefFailed = -195,
  rmvResFailed = -196,
  rmvRefFailed = -197,
  resAttrErr = -198,
  mapReadErr = -199,
  // Threads
  threadTooManyReqsErr = -617,
  threadNotFoundErr = -618,
  threadProtocolErr = -619,
  // Code fragments
  cfragConnectionIDErr = -2801,
  cfragNoSymbolErr = -2802,
  cfragNoSectionErr = -2803,
  cfragNoLibraryErr = -2804,
  cfragFragmentFormatErr = -2806,
  cfragNoPrivateMemErr = -2809,
  cfragFragmentUsageErr = -2824,
  // Gestalt
  gestaltUnknownErr = -5550,
  gestaltUndefSelectorErr = -5551,
  gestaltDupSelectorErr = -5552,
  // Processes and events
  procNotFound = -600,
  errAEEventNotHandled = -1708,
};

// Multiprocessing Services results are 32-bit.
enum : int {
  kMPIterationEndErr = -29275,
  kMPDeletedErr = -29295,
  kMPTimeoutErr = -29296,
  kMPTaskAbortedErr = -29297,
  kMPInsufficientResourcesErr = -29298,
  kMPInvalidIDErr = -29299,
};
