// SPDX-License-Identifier: GPL-3.0-or-later
// Opening documents with an application: sending an open-documents request
// to it when it already runs, launching it with the documents otherwise, and
// finding the application that created a document.
//
// An application counts as running when a process's signature equals the
// creator code of its file (a creator code of 0, "unknown", matches no
// process and no application). The open-documents request ('aevt'/'odoc')
// carries one 'alis' descriptor (an alias record, Aliases.h) per document
// in a list as its direct parameter. Programs are started through the
// Process Manager and Launch Services, with an argument vector: never
// through a shell. Results are the platform's status codes (noErr for
// success); a negative count or a null required pointer gives paramErr.
// Nothing here keeps state; all calls belong to the main thread.
#pragma once

#include <toolbox/AppleEvents.h>
#include <toolbox/Files.h>
#include <toolbox/Processes.h>

// Sends the documents to the application when it runs (and brings it to
// the front), returning the status of sending; otherwise launches it with
// them through Launch Services and returns the launch status.
OSErr DoLaunchAP(const FSSpec* app, const FSSpec* docs, SInt16 count);
// True when a running process has the application file's creator code as
// its signature; *psn is then that process. False when the file's Finder
// information cannot be read.
Boolean IsAPAlreadyRun(FSSpec app, ProcessSerialNumber* psn);
// Builds the request and sends it without waiting for a reply; -1 for a
// count of 0 (nothing is built).
OSErr SendOpenDocumentEventToProcess(const ProcessSerialNumber* psn, const FSSpec* docs, SInt16 count);
// The open-documents request addressed to the process, with a new return ID;
// the caller disposes of *event. On failure *event is a null descriptor and
// nothing is left allocated.
OSErr BuildOpenDocumentEvent(const ProcessSerialNumber* psn, const FSSpec* docs, SInt16 count, AppleEvent* event);
// Launches the application, with the documents (docs may be null: none) as
// its launch parameters; -1 for a count of 0, memFullErr when the
// parameters' block cannot be made.
OSErr LaunchApplicationWithDocument(const FSSpec* app, const FSSpec* docs, SInt16 count);
// The application for the document's creator code among the applications
// Launch Services knows: those registered for the user and those installed
// with the system. No other volume or server is searched. nsvErr (-35)
// when none has the creator code, or the error of reading the document's
// Finder information.
OSErr FindApplicationFromDocument(const FSSpec* doc, FSSpec* app);
// Opens one document with the application that created it: sends the
// request when that application runs (its status), else finds it and
// launches it with the document. The Boolean is not used.
OSErr OpenSpecifiedDocument(const FSSpec* doc, Boolean unused);
