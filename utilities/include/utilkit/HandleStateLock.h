// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a handle locked for a scope and gives it back in the state it had
// (locked or not), on every way out.
#pragma once

#include <toolbox/Memory.h>

class HandleStateLock {
 public:
  explicit HandleStateLock(Handle h) : h_(h), state_(HGetState(h)) { HLock(h_); }
  ~HandleStateLock() { HSetState(h_, state_); }
  HandleStateLock(const HandleStateLock&) = delete;
  HandleStateLock& operator=(const HandleStateLock&) = delete;

 private:
  Handle h_;
  SignedByte state_;
};
