// SPDX-License-Identifier: GPL-3.0-or-later
// Launching programs, shared by the Process Manager and Launch Services.
#pragma once

#include <toolbox/Processes.h>

#include <string>
#include <vector>

namespace proc {

// The program a path names: the file itself, or a bundle folder's
// Contents/MacOS/<name without extension>; false when it cannot be run.
bool ProgramOf(const std::string& path, std::string* program);
// Desktop entries (DesktopEntry.cpp): a "*.desktop" path; its program when
// it is an application whose program exists; the argument vectors that open
// the documents with it (kLSNotAnApplicationErr when it is no application,
// or the code of an entry that cannot be read: notAFileErr for a FIFO,
// device or socket, never waited on).
bool IsDesktopEntryPath(const std::string& path);
bool DesktopEntryProgram(const std::string& path, std::string* program);
OSErr DesktopEntryCommands(const std::string& path, const std::vector<std::string>& documents,
                           std::vector<std::vector<std::string>>* commands);
// The creator code of an application file or bundle (0 when unknown).
OSType SignatureOf(const std::string& path);
// Starts the application at path with the documents' paths as arguments,
// records the launch and adds it to the process list.
OSErr Launch(const std::string& path, const std::vector<std::string>& documents, ProcessSerialNumber* psn);
// A process of the list (not the current one) with that signature.
bool FindBySignature(OSType signature, ProcessSerialNumber* psn);
bool IsKnownProcess(const ProcessSerialNumber& psn);
bool IsCurrentProcess(const ProcessSerialNumber& psn);

}  // namespace proc
