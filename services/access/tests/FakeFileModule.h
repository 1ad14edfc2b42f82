// SPDX-License-Identifier: GPL-3.0-or-later
// A scriptable file module for the host's tests: one shared object that
// exports both entries and the record below, copied into each test bundle
// (each copy loads with globals of its own). The test sets the answers, the
// module records what it was called with.
#pragma once

#include <toolbox/MacTypes.h>

struct FakeFileModuleState {
  // Script, set by the test.
  SInt16 result;           // written to the result word of every call
  bool keepResult;         // leave the incoming result word unchanged
  SInt16 version;          // written at offset 2 on prepare
  UInt16 options;          // export options answer (offset 20)
  SInt32 imageInfo[8];     // import answers: width, height, mode, bits, hres, vres, row bytes, palette count
  SInt32 bandAnswer[4];    // band area written back on continue when bandAnswer[2] != 0
  // Record, kept by the module.
  int calls;
  SInt16 selectors[32];
  SInt16 incomingResult;   // the result word as the last call found it
  UInt8 block[284];        // the parameter block as the last call found it
  bool hadData;            // the data handle existed when the last call came
  UInt32 profileBytes;     // the size of the profile handle at offset 232 during the start call
};

extern "C" FakeFileModuleState gFakeFileModule;
