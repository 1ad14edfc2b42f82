// SPDX-License-Identifier: GPL-3.0-or-later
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
  // A look-up, read or listing the file's permissions (or a folder's on its
  // path) refuse; writes refused are permErr.
  accessRefusedErr = -2111,
  // A path whose symbolic links lead round in a circle.
  linkLoopErr = -2112,
  // A path through another user's symbolic link in a shared folder (sticky
  // and writable by all): the link is not followed.
  linkRefusedErr = -2113,
  // Another user's file in a shared folder (sticky and writable by all): it
  // is not replaced.
  fileRefusedErr = -2114,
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
  // Sound
  noHardwareErr = -200,
  badFileFormat = -208,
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
  // ColorSync
  cmProfileError = -170,
  cmProfileNotFound = -176,
  cmElementTagNotFound = -4200,
  cmInvalidProfileLocation = -4205,
  // Processes and events
  procNotFound = -600,
  memFragErr = -601,
  appModeErr = -602,
  connectionInvalid = -609,
  noUserInteractionAllowed = -610,
  kLSAppInTrashErr = -10660,
  kLSUnknownErr = -10810,
  kLSNotAnApplicationErr = -10811,
  kLSDataUnavailableErr = -10813,
  kLSApplicationNotFoundErr = -10814,
  kLSLaunchInProgressErr = -10818,
  // Apple events
  errAECoercionFail = -1700,
  errAEDescNotFound = -1701,
  errAECorruptData = -1702,
  errAEWrongDataType = -1703,
  errAENotAEDesc = -1704,
  errAEBadListItem = -1705,
  errAENewerVersion = -1706,
  errAENotAppleEvent = -1707,
  errAEEventNotHandled = -1708,
  errAEParamMissed = -1715,
  errAEUnknownSendMode = -1716,
  errAEHandlerNotFound = -1717,
  // Window Manager
  errInvalidWindowPtr = -5600,
  errUnsupportedWindowAttributesForClass = -5601,
  errInvalidWindowProperty = -5603,
  errWindowPropertyNotFound = -5604,
  errUnrecognizedWindowClass = -5605,
  errWindowNotFound = -5610,
  windowAttributeImmutableErr = -5612,
  windowAttributesConflictErr = -5613,
  windowWrongStateErr = -5615,
  windowGroupInvalidErr = -5616,
  windowAppModalStateAlreadyExistsErr = -5617,
  windowNoAppModalStateErr = -5618,
  errWindowRegionCodeInvalid = -30593,
  // Menu Manager
  menuItemNotFoundErr = -5622,
  // Control Manager
  errDataNotSupported = -30581,
  errControlDoesntSupportFocus = -30582,
  errUnknownControl = -30584,
  errCouldntSetFocus = -30585,
  errNoRootControl = -30586,
  errRootAlreadyExists = -30587,
  errControlIsNotEmbedder = -30590,
  errDataSizeMismatch = -30591,
  errControlHiddenOrDisabled = -30592,
  errCantEmbedIntoSelf = -30594,
  errCantEmbedRoot = -30595,
  errItemNotControl = -30596,
  // Carbon events
  eventAlreadyPostedErr = -9860,
  eventTargetBusyErr = -9861,
  eventClassInvalidErr = -9862,
  eventClassIncorrectErr = -9864,
  eventHandlerAlreadyInstalledErr = -9866,
  eventInternalErr = -9868,
  eventKindIncorrectErr = -9869,
  eventParameterNotFoundErr = -9870,
  eventNotHandledErr = -9874,
  eventLoopTimedOutErr = -9875,
  eventLoopQuitErr = -9876,
  eventNotInQueueErr = -9877,
  // Image processing
  lutMergeMemErr = -20801,  // no memory for the temporary table of a merge
  // Negative film and colour temperature (film tables, colour-process files)
  negFileNotOpenedErr = -2,   // the path names no file, or it cannot be opened
  negFileDamagedErr = -3,     // short, or a depth, count or value out of bounds
  negDepthMismatchErr = -4,   // the image's channel depth is not the record's
  negPixelFormatErr = -5,     // the image's layout is not served
  negColorTempRangeErr = -6,  // colour temperature outside 4000 to 8500 K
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
