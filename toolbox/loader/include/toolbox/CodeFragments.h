// SPDX-License-Identifier: GPL-3.0-or-later
// Code Fragment Manager: shared libraries loaded from files, and their
// exported symbols looked up by name or by index.
//
// A fragment here is an ELF shared object of the host's own architecture.
// Loading it opens a connection; the connection ID is an opaque pointer-width
// value that the manager checks on every call, so a closed or made-up ID is
// refused with cfragConnectionIDErr and never followed.
//
// Load options:
// - kReferenceCFrag shares one instance of the library among all connections
//   to the same file (and with the process, when it has the file loaded).
// - kFindCFrag connects only to an instance that is already loaded
//   (cfragNoLibraryErr otherwise).
// - kPrivateCFragCopy gives the connection an instance of its own, with its
//   own globals: the fragment's bytes are copied to a temporary file, which is
//   loaded and removed at once. Libraries the fragment itself needs stay
//   shared with the rest of the process.
//
// Symbols: only what the object itself defines and exports (global or weak
// binding, default visibility), in the order of its dynamic symbol table.
// Functions are reported as kTVectorCFragSymbol, because a function address
// here is directly callable, which is what a transition vector promised;
// data objects as kDataCFragSymbol. Thread-local data and names longer than
// 255 bytes have no single address or Str255 name and are not listed.
//
// The main address of a fragment is its exported function named "main"; a
// fragment without one has a null main address.
//
// All calls are thread-safe. Addresses stay valid until the connection that
// gave them is closed.
#pragma once

#include <toolbox/MacTypes.h>

struct FSSpec;

using CFragConnectionID = struct OpaqueCFragConnectionID*;
using CFragLoadOptions = UInt32;
using CFragSymbolClass = UInt8;

enum : CFragLoadOptions {
  kReferenceCFrag = 0x0001,
  kFindCFrag = 0x0002,
  kPrivateCFragCopy = 0x0005,
};

// A fragment length that runs to the end of the file.
enum : UInt32 { kCFragGoesToEOF = 0 };

enum : CFragSymbolClass {
  kCodeCFragSymbol = 0,
  kDataCFragSymbol = 1,
  kTVectorCFragSymbol = 2,
  kTOCCFragSymbol = 3,
  kGlueCFragSymbol = 4,
};

// Loads the fragment that starts offset bytes into the file and runs length
// bytes (kCFragGoesToEOF: to the end). fragName is not used: a file holds one
// fragment. A fragment that is not the whole file can only be loaded as a
// private copy (cfragFragmentUsageErr otherwise). On success *connID is a new
// connection and *mainAddr (when asked) the main address; on failure *connID
// is null and errMessage (when given) holds the loader's explanation.
// Errors: paramErr, fnfErr (no such file), cfragFragmentFormatErr (not a
// shared object of this host, or the range lies outside the file),
// cfragNoLibraryErr (the loader refused it, or kFindCFrag found no instance),
// cfragNoPrivateMemErr (no room for the private copy).
OSErr GetDiskFragment(const FSSpec* fileSpec, UInt32 offset, UInt32 length, ConstStr63Param fragName,
                      CFragLoadOptions options, CFragConnectionID* connID, Ptr* mainAddr,
                      Str255 errMessage);

// The same, for a fragment named by its POSIX path (this port).
OSErr TBGetPathFragment(const char* path, UInt32 offset, UInt32 length, CFragLoadOptions options,
                        CFragConnectionID* connID, Ptr* mainAddr, Str255 errMessage);

// Closes the connection and clears *connID. The library is unloaded when no
// connection or other user holds it any more.
OSErr CloseConnection(CFragConnectionID* connID);

// The address and class of the exported symbol of that name (cfragNoSymbolErr
// when the fragment exports none). symAddr and symClass may be null.
OSErr FindSymbol(CFragConnectionID connID, ConstStr255Param symName, Ptr* symAddr,
                 CFragSymbolClass* symClass);

OSErr CountSymbols(CFragConnectionID connID, long* symCount);

// The symbol at symIndex, 0 to CountSymbols - 1 (cfragNoSymbolErr outside).
// Any output may be null.
OSErr GetIndSymbol(CFragConnectionID connID, long symIndex, Str255 symName, Ptr* symAddr,
                   CFragSymbolClass* symClass);
