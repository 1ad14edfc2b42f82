// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX threads under the Thread Manager and Multiprocessing Services:
// starting one with a usable stack, and joining the ones that have ended.
// Private to the toolbox (the Multiprocessing Services include it too).
#pragma once

#include <pthread.h>

#include <cstddef>
#include <mutex>
#include <vector>

namespace toolbox {

// Starts entry(arg) on a joinable thread. Callers pass the classic stack
// sizes (32000 bytes is common); a thread gets at least a size that the
// sanitizers' larger frames fit in. Returns 0 or the pthread error.
int StartNativeThread(void* (*entry)(void*), void* arg, std::size_t stackBytes, pthread_t* thread);

// Threads that have ended (or are about to return from their entry) and are
// waiting to be joined. An ending thread adds itself; a thread that runs
// later joins them, never the ending thread itself.
class EndedThreads {
 public:
  void Add(pthread_t thread);
  void JoinAll();

 private:
  std::mutex mu_;
  std::vector<pthread_t> ended_;
};

}  // namespace toolbox
