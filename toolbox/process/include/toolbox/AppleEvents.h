// SPDX-License-Identifier: GPL-3.0-or-later
// Apple events: descriptors, lists, events with parameters, sending and
// handling.
//
// Descriptors own their data (a Memory Manager handle); dispose of each with
// AEDisposeDesc. An event sent to the current process is queued as a
// high-level event (kHighLevelEvent: message = event class, where = event ID
// as v << 16 | h) and handled by AEProcessAppleEvent when the program takes
// it from the queue. An event sent to another process is recorded as an
// effect for tests (UITestDriver.h, kTBEffectAppleEvent) and reported sent:
// nothing here carries events between programs.
#pragma once

#include <toolbox/Events.h>
#include <toolbox/MacTypes.h>
#include <toolbox/Processes.h>

using DescType = ResType;
using AEKeyword = FourCharCode;
using AEEventClass = FourCharCode;
using AEEventID = FourCharCode;
using AEReturnID = SInt16;
using AETransactionID = SInt32;
using AESendMode = SInt32;
using AESendPriority = SInt16;
using AEDataStorage = Handle;

struct AEDesc {
  DescType descriptorType;
  AEDataStorage dataHandle;  // null for typeNull
};
using AEAddressDesc = AEDesc;
using AEDescList = AEDesc;
using AERecord = AEDesc;
using AppleEvent = AEDesc;

enum : DescType {
  typeNull = FourCC("null"),
  typeAEList = FourCC("list"),
  typeAERecord = FourCC("reco"),
  typeAppleEvent = FourCC("aevt"),
  typeProcessSerialNumber = FourCC("psn "),
  typeApplSignature = FourCC("sign"),
  typeAlias = FourCC("alis"),
  typeFSS = FourCC("fss "),
  typeFSRef = FourCC("fsrf"),
  typeAppParameters = FourCC("appa"),
  typeKeyword = FourCC("keyw"),
  typeLongInteger = FourCC("long"),
  typeShortInteger = FourCC("shor"),
  typeText = FourCC("TEXT"),
  typeWildCardAE = FourCC("****"),
};

enum : AEKeyword {
  keyDirectObject = FourCC("----"),
  keyErrorNumber = FourCC("errn"),
  keyErrorString = FourCC("errs"),
  keyEventClassAttr = FourCC("evcl"),
  keyEventIDAttr = FourCC("evid"),
  keyAddressAttr = FourCC("addr"),
  keyReturnIDAttr = FourCC("rtid"),
  keyTransactionIDAttr = FourCC("tran"),
};

enum : AEEventClass { kCoreEventClass = FourCC("aevt") };
enum : AEEventID {
  kAEOpenApplication = FourCC("oapp"),
  kAEOpenDocuments = FourCC("odoc"),
  kAEPrintDocuments = FourCC("pdoc"),
  kAEQuitApplication = FourCC("quit"),
  kAEReopenApplication = FourCC("rapp"),
};

enum : AEReturnID { kAutoGenerateReturnID = -1 };
enum : AETransactionID { kAnyTransactionID = 0 };
enum : AESendMode {
  kAENoReply = 0x00000001,
  kAEQueueReply = 0x00000002,
  kAEWaitReply = 0x00000003,
  kAENeverInteract = 0x00000010,
  kAECanInteract = 0x00000020,
  kAEAlwaysInteract = 0x00000030,
  kAECanSwitchLayer = 0x00000040,
  kAEDontRecord = 0x00001000,
  kAEDontExecute = 0x00002000,
};
enum : AESendPriority { kAENormalPriority = 0, kAEHighPriority = 1 };
enum : SInt32 { kAEDefaultTimeout = -1, kNoTimeOut = -2 };

// ---- Descriptors ------------------------------------------------------------

OSErr AECreateDesc(DescType typeCode, const void* dataPtr, Size dataSize, AEDesc* result);
OSErr AEDisposeDesc(AEDesc* theAEDesc);  // leaves a null descriptor
OSErr AEDuplicateDesc(const AEDesc* theAEDesc, AEDesc* result);
Size AEGetDescDataSize(const AEDesc* theAEDesc);
OSErr AEGetDescData(const AEDesc* theAEDesc, void* dataPtr, Size maximumSize);
// Same type: a copy. An open-documents event to typeAppParameters: the
// application parameters of a launch (Processes.h). Numbers between
// typeShortInteger and typeLongInteger. An alias record (typeAlias,
// Aliases.h) to typeFSS when its item exists; the documents of an
// open-documents event may be typeFSS, typeFSRef or typeAlias items.
// Otherwise errAECoercionFail. The same coercions apply to AEGetNthPtr,
// AEGetParamPtr and their Desc forms.
OSErr AECoerceDesc(const AEDesc* theAEDesc, DescType toType, AEDesc* result);

// ---- Lists --------------------------------------------------------------------

// isRecord false: a list (typeAEList); factoring is not used.
OSErr AECreateList(const void* factoringPtr, Size factoredSize, Boolean isRecord, AEDescList* resultList);
OSErr AECountItems(const AEDescList* theAEDescList, long* theCount);
// index from 1; 0 or count + 1 appends. errAEBadListItem for other indexes.
OSErr AEPutPtr(AEDescList* theAEDescList, long index, DescType typeCode, const void* dataPtr, Size dataSize);
OSErr AEPutDesc(AEDescList* theAEDescList, long index, const AEDesc* theAEDesc);
OSErr AEGetNthPtr(const AEDescList* theAEDescList, long index, DescType desiredType, AEKeyword* theAEKeyword,
                  DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize);
OSErr AEGetNthDesc(const AEDescList* theAEDescList, long index, DescType desiredType, AEKeyword* theAEKeyword,
                   AEDesc* result);

// ---- Events -------------------------------------------------------------------

OSErr AECreateAppleEvent(AEEventClass theAEEventClass, AEEventID theAEEventID, const AEAddressDesc* target,
                         AEReturnID returnID, AETransactionID transactionID, AppleEvent* result);
OSErr AEPutParamPtr(AppleEvent* theAppleEvent, AEKeyword theAEKeyword, DescType typeCode, const void* dataPtr,
                    Size dataSize);
OSErr AEPutParamDesc(AppleEvent* theAppleEvent, AEKeyword theAEKeyword, const AEDesc* theAEDesc);
// errAEDescNotFound when the event has no such parameter.
OSErr AEGetParamPtr(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword, DescType desiredType,
                    DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize);
OSErr AEGetParamDesc(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword, DescType desiredType,
                     AEDesc* result);
// keyEventClassAttr, keyEventIDAttr, keyAddressAttr, keyReturnIDAttr.
OSErr AEGetAttributePtr(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword, DescType desiredType,
                        DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize);

using AEIdleProcPtr = Boolean (*)(EventRecord* theEvent, long* sleepTime, RgnHandle* mouseRgn);
using AEIdleUPP = AEIdleProcPtr;
using AEFilterProcPtr = Boolean (*)(EventRecord* theEvent, long returnID, long transactionID,
                                    const AEAddressDesc* sender);
using AEFilterUPP = AEFilterProcPtr;

// The target is a typeProcessSerialNumber descriptor: the current process
// queues the event (see above); another known process records it; an unknown
// one is procNotFound. reply gets a null descriptor (no replies here).
OSErr AESend(const AppleEvent* theAppleEvent, AppleEvent* reply, AESendMode sendMode, AESendPriority sendPriority,
             SInt32 timeOutInTicks, AEIdleUPP idleProc, AEFilterUPP filterProc);

// ---- Handling -------------------------------------------------------------------

using AEEventHandlerProcPtr = OSErr (*)(const AppleEvent* theAppleEvent, AppleEvent* reply, long handlerRefcon);
using AEEventHandlerUPP = AEEventHandlerProcPtr;
inline AEEventHandlerUPP NewAEEventHandlerUPP(AEEventHandlerProcPtr p) { return p; }
inline void DisposeAEEventHandlerUPP(AEEventHandlerUPP) {}

// typeWildCardAE as class or ID matches any.
OSErr AEInstallEventHandler(AEEventClass theAEEventClass, AEEventID theAEEventID, AEEventHandlerUPP handler,
                            long handlerRefcon, Boolean isSysHandler);
OSErr AERemoveEventHandler(AEEventClass theAEEventClass, AEEventID theAEEventID, AEEventHandlerUPP handler,
                           Boolean isSysHandler);
// Handles the queued event that theEventRecord (a kHighLevelEvent) announced:
// the handler's result, errAEEventNotHandled when none is installed,
// errAENotAppleEvent when no such event is pending.
OSErr AEProcessAppleEvent(const EventRecord* theEventRecord);
