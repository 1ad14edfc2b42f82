// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's last notice, given by two threads at once (the scan's task
// and the thread of an engine call) while the watch takes it: each notice
// taken is one that was given, never the fields of two mixed.
#include "PendingNotice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Every field of a notice follows from one number, so a notice made of two
// given ones shows.
PendingNotice::Notice Given(std::int16_t writer, long n) {
  return {writer, n, UInt32(n * 3 + writer)};
}
bool Whole(const PendingNotice::Notice& n) {
  return (n.code == 1 || n.code == 2) && n.tick == UInt32(n.seconds * 3 + n.code);
}

TEST(PendingNotice, TwoWritersAndAReaderNeverMixANoticesFields) {
  constexpr long kNotices = 200000;
  PendingNotice pending;
  std::atomic<int> writing{2};
  const auto write = [&](std::int16_t writer) {
    for (long n = 0; n < kNotices; ++n) pending.Give(Given(writer, n));
    writing.fetch_sub(1);
  };
  std::thread first(write, std::int16_t(1)), second(write, std::int16_t(2));
  std::uint32_t serial = 0;
  long taken = 0, mixed = 0;
  PendingNotice::Notice notice, firstMixed;
  while (writing.load() > 0) {
    if (!pending.TakeNewer(&serial, &notice)) continue;
    ++taken;
    if (!Whole(notice) && mixed++ == 0) firstMixed = notice;
  }
  first.join();
  second.join();
  // The last notice, once both writers are done, is whole too.
  if (pending.TakeNewer(&serial, &notice)) {
    ++taken;
    if (!Whole(notice) && mixed++ == 0) firstMixed = notice;
  }
  EXPECT_EQ(mixed, 0) << "of " << taken << " taken; the first: code " << firstMixed.code << ", seconds "
                      << firstMixed.seconds << ", tick " << firstMixed.tick;
  EXPECT_EQ(serial, pending.Serial());
}

}  // namespace
