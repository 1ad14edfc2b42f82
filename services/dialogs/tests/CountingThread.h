// SPDX-License-Identifier: GPL-3.0-or-later
// A worker thread as the suite writes them, for the tests of the threads,
// the progress objects and the modal loop: it does `steps` units of work,
// reports each to its progress object (which may yield), stops early when
// the progress object was asked to abort, and ends the way every entry
// function of the suite ends.
#pragma once

#include <servicore/MThread.h>
#include <servicore/ProgBar.h>

#include <toolbox/UITestDriver.h>

#include <string>

namespace jobstest {

constexpr SInt16 kWorkAborted = -128;

class CountingThread : public MThread {
 public:
  CountingThread(char name, int steps, std::string* log) : name_(name), steps_(steps), log_(log) {}

  static void* Entry(void* parameter) {
    auto* self = static_cast<CountingThread*>(parameter);
    MThreadYieldCPU();
    self->fRunning = 1;
    SInt16 result = 0;
    for (int i = 0; i < self->steps_; ++i) {
      if (self->fProgress->testAbort(0)) {
        result = kWorkAborted;
        break;
      }
      *self->log_ += self->name_;
      TBUITestAdvanceTicks(1);
      self->fProgress->update(1, nullptr, nullptr);
    }
    self->fResult = result;
    self->completion();
    if (self->fOwnerRef) *static_cast<MThread**>(self->fOwnerRef) = nullptr;
    delete self;
    return nullptr;
  }

  // Makes the worker and starts it with progress (owned from here on);
  // *owner holds the worker until it ends.
  static OSErr Start(char name, int steps, std::string* log, ProgBase* progress, MThread** owner, SInt16* result) {
    auto* thread = new CountingThread(name, steps, log);
    *owner = thread;
    return thread->makeThread(&Entry, reinterpret_cast<long>(progress), owner, result);
  }

 private:
  char name_;
  int steps_;
  std::string* log_;
};

}  // namespace jobstest
