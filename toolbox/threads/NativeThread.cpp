// SPDX-License-Identifier: GPL-3.0-or-later
#include "NativeThread.h"

#include <unistd.h>

#include <algorithm>
#include <climits>

namespace toolbox {

namespace {
// Starts threads with a page-rounded stack of at least 4 MiB, and keeps ended ones until another
// thread joins them.
constexpr std::size_t kMinimumStackBytes = 4u << 20;
}

int StartNativeThread(void* (*entry)(void*), void* arg, std::size_t stackBytes, pthread_t* thread) {
  pthread_attr_t attr;
  int err = pthread_attr_init(&attr);
  if (err != 0) return err;
  const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
  std::size_t size = std::max({stackBytes, kMinimumStackBytes, std::size_t(PTHREAD_STACK_MIN)});
  // Rounds up to whole pages: with 4096-byte pages, 4194305 becomes 4198400.
  size = (size + page - 1) / page * page;
  err = pthread_attr_setstacksize(&attr, size);
  if (err == 0) err = pthread_create(thread, &attr, entry, arg);
  pthread_attr_destroy(&attr);
  return err;
}

void EndedThreads::Add(pthread_t thread) {
  std::lock_guard lock(mu_);
  ended_.push_back(thread);
}

void EndedThreads::JoinAll() {
  std::vector<pthread_t> ended;
  {
    std::lock_guard lock(mu_);
    // Swapping under the lock hands each thread to one caller, and joining outside it lets Add
    // proceed meanwhile.
    ended.swap(ended_);
  }
  for (pthread_t t : ended) pthread_join(t, nullptr);
}

}  // namespace toolbox
