// SPDX-License-Identifier: GPL-3.0-or-later
// Opening documents with an application over the Process Manager, Apple
// events, alias records and Launch Services.
#include <utilkit/AppLaunch.h>

#include <toolbox/Aliases.h>
#include <toolbox/LaunchServices.h>
#include <toolbox/Memory.h>

#include <vector>

namespace {

// Opens documents in an application, either by sending an open-documents Apple event to a process
// already running or by launching the application with them. Running applications are recognised
// by creator code through one process scan. New ones start through Launch Services or through the
// Process Manager, which gets the same event packed as launch parameters. The event is built in
// one place for both uses. Descriptors are held in scoped owners, so an early error return
// releases what was made so far.
constexpr OSErr kNoDocumentsErr = -1;
constexpr OSType kUnknownCreator = 0;

// A descriptor disposed of when it goes out of scope, unless released.
struct ScopedDesc {
  AEDesc desc{typeNull, nullptr};
  ScopedDesc() = default;
  ScopedDesc(const ScopedDesc&) = delete;
  ScopedDesc& operator=(const ScopedDesc&) = delete;
  ~ScopedDesc() { AEDisposeDesc(&desc); }
  // Hands ownership to the caller: the member goes back to the null descriptor, so the destructor
  // has nothing left to dispose of.
  AEDesc Release() {
    const AEDesc out = desc;
    desc = AEDesc{typeNull, nullptr};
    return out;
  }
};

// A count of 0 passes even with a null array; a null array with a positive count does not.
bool BadDocuments(const FSSpec* docs, SInt16 count) { return count < 0 || (count > 0 && !docs); }

// The first running process, in the process list's order, whose signature
// is the creator code.
bool FindRunningProcess(OSType creator, ProcessSerialNumber* psn) {
  if (creator == kUnknownCreator) return false;
  // kNoProcess makes GetNextProcess start at the head of the list; it returns an error after the
  // last process, which ends the loop.
  ProcessSerialNumber p{0, kNoProcess};
  while (GetNextProcess(&p) == noErr) {
    ProcessInfoRec info{};
    // GetProcessInformation needs the record's length filled in. The name and file pointers stay
    // null, so neither is fetched.
    info.processInfoLength = sizeof info;
    if (GetProcessInformation(&p, &info) != noErr) continue;
    if (info.processSignature == creator) {
      *psn = p;
      return true;
    }
  }
  return false;
}

// Appends an 'alis' descriptor of the document to the list.
OSErr AppendAlias(AEDescList* list, const FSSpec& doc) {
  AliasHandle alias = nullptr;
  if (OSErr err = NewAlias(nullptr, &doc, &alias); err != noErr) return err;
  const auto h = reinterpret_cast<Handle>(alias);
  // AECreateDesc takes a plain pointer into the block and allocates memory itself, which could
  // move an unlocked handle.
  HLock(h);
  ScopedDesc item;
  OSErr err = AECreateDesc(typeAlias, *h, GetHandleSize(h), &item.desc);
  DisposeHandle(h);
  // Index 0 appends at the end, so the list keeps the order of the documents. The list takes its
  // own copy and item is disposed of here.
  if (err == noErr) err = AEPutDesc(list, 0, &item.desc);
  return err;
}

// Hands the documents to a running application; the result is the send's.
OSErr SendAndBringToFront(const ProcessSerialNumber& psn, const FSSpec* docs, SInt16 count) {
  const OSErr err = SendOpenDocumentEventToProcess(&psn, docs, count);
  // The process comes to the front even when the send failed, and also for a count of 0, where the
  // result is kNoDocumentsErr.
  SetFrontProcess(&psn);
  return err;
}

}  // namespace

OSErr DoLaunchAP(const FSSpec* app, const FSSpec* docs, SInt16 count) {
  if (!app || BadDocuments(docs, count)) return paramErr;
  ProcessSerialNumber psn{};
  if (IsAPAlreadyRun(*app, &psn)) return SendAndBringToFront(psn, docs, count);
  FSRef appRef;
  if (OSErr err = FSpMakeFSRef(app, &appRef); err != noErr) return err;
  // The launch spec points into this array, so it must live until LSOpenFromRefSpec returns. With
  // a count of 0 it is empty and the application opens alone.
  std::vector<FSRef> docRefs(static_cast<size_t>(count));
  for (SInt16 i = 0; i < count; ++i) {
    if (OSErr err = FSpMakeFSRef(&docs[i], &docRefs[size_t(i)]); err != noErr) return err;
  }
  const LSLaunchFSRefSpec spec{&appRef, UInt32(count), docRefs.data(), nullptr, kLSLaunchDefaults, nullptr};
  return OSErr(LSOpenFromRefSpec(&spec, nullptr));
}

Boolean IsAPAlreadyRun(FSSpec app, ProcessSerialNumber* psn) {
  FInfo info{};
  if (!psn || FSpGetFInfo(&app, &info) != noErr) return false;
  // The match is on the creator code and not on the file, so another copy of the application
  // counts as running too.
  return FindRunningProcess(info.fdCreator, psn);
}

OSErr SendOpenDocumentEventToProcess(const ProcessSerialNumber* psn, const FSSpec* docs, SInt16 count) {
  if (count == 0) return kNoDocumentsErr;
  ScopedDesc event, reply;
  if (OSErr err = BuildOpenDocumentEvent(psn, docs, count, &event.desc); err != noErr) return err;
  // With kAENoReply the result tells only whether the event was sent, not whether the documents
  // opened.
  return AESend(&event.desc, &reply.desc, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr);
}

OSErr BuildOpenDocumentEvent(const ProcessSerialNumber* psn, const FSSpec* docs, SInt16 count, AppleEvent* event) {
  if (!psn || !event || BadDocuments(docs, count)) return paramErr;
  *event = AEDesc{typeNull, nullptr};
  ScopedDesc target, list, built;
  OSErr err = AECreateDesc(typeProcessSerialNumber, psn, sizeof *psn, &target.desc);
  if (err == noErr) err = AECreateList(nullptr, 0, false, &list.desc);
  for (SInt16 i = 0; err == noErr && i < count; ++i) err = AppendAlias(&list.desc, docs[i]);
  if (err == noErr) {
    err = AECreateAppleEvent(kCoreEventClass, kAEOpenDocuments, &target.desc, kAutoGenerateReturnID,
                             kAnyTransactionID, &built.desc);
  }
  if (err == noErr) err = AEPutParamDesc(&built.desc, keyDirectObject, &list.desc);
  // The caller's event stays a null descriptor until every step has succeeded; from here on the
  // caller must dispose of it.
  if (err == noErr) *event = built.Release();
  return err;
}

OSErr LaunchApplicationWithDocument(const FSSpec* app, const FSSpec* docs, SInt16 count) {
  if (count == 0) return kNoDocumentsErr;
  if (!app || count < 0) return paramErr;
  Ptr params = nullptr;
  if (docs) {
    // The event needs a target to be built. It is not sent, only coerced to launch parameters, so
    // the current process serves as the address.
    const ProcessSerialNumber self{0, kCurrentProcess};
    ScopedDesc event, appParameters;
    OSErr err = BuildOpenDocumentEvent(&self, docs, count, &event.desc);
    if (err == noErr) err = AECoerceDesc(&event.desc, typeAppParameters, &appParameters.desc);
    if (err != noErr) return err;
    const Size size = AEGetDescDataSize(&appParameters.desc);
    params = NewPtrClear(size);
    if (!params) return memFullErr;
    AEGetDescData(&appParameters.desc, params, size);
  }
  FSSpec appSpec = *app;
  LaunchParamBlockRec block{};
  block.launchBlockID = extendedBlock;
  block.launchEPBLength = extendedBlockLen;
  block.launchFileFlags = launchNoFileFlags;
  // launchContinue keeps the calling program running after the launch.
  block.launchControlFlags = launchContinue;
  block.launchAppSpec = &appSpec;
  block.launchAppParameters = params;
  const OSErr err = LaunchApplication(&block);
  if (params) DisposePtr(params);
  return err;
}

OSErr FindApplicationFromDocument(const FSSpec* doc, FSSpec* app) {
  if (!doc || !app) return paramErr;
  FInfo info{};
  if (OSErr err = FSpGetFInfo(doc, &info); err != noErr) return err;
  // Without a creator code there is nothing to look up, so the answer is the same nsvErr as for an
  // application that is not found.
  if (info.fdCreator == kUnknownCreator) return nsvErr;
  FSRef appRef;
  const OSStatus found = LSFindApplicationForInfo(info.fdCreator, nullptr, nullptr, &appRef, nullptr);
  if (found == kLSApplicationNotFoundErr) return nsvErr;
  if (found != noErr) return OSErr(found);
  return FSGetCatalogInfo(&appRef, kFSCatInfoNone, nullptr, nullptr, app, nullptr);
}

OSErr OpenSpecifiedDocument(const FSSpec* doc, Boolean) {
  if (!doc) return paramErr;
  FInfo info{};
  if (OSErr err = FSpGetFInfo(doc, &info); err != noErr) return err;
  ProcessSerialNumber psn{};
  // A running owner gets the document by event; only otherwise is its application looked up and
  // launched.
  if (FindRunningProcess(info.fdCreator, &psn)) return SendAndBringToFront(psn, doc, 1);
  FSSpec app{};
  if (OSErr err = FindApplicationFromDocument(doc, &app); err != noErr) return err;
  return LaunchApplicationWithDocument(&app, doc, 1);
}
