// SPDX-License-Identifier: GPL-3.0-or-later
// Listener and broadcaster mix-ins: delivery order, switches, and detaching
// on destruction from either side.
#include <toolbox/Listeners.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Exercises delivery, the on and off switches and detaching against one shared log. Each Recorder
// appends its tag times 1000 plus the message, so 7 sent to tag 2 reads 2007 and a single vector
// shows who was reached and in what order.
struct Recorder : LListener {
  explicit Recorder(std::vector<long>* log, long tag) : log_(log), tag_(tag) {}
  void ListenToMessage(long message, void*) override { log_->push_back(tag_ * 1000 + message); }
  std::vector<long>* log_;
  long tag_;
};

TEST(Listeners, MessagesReachListenersInOrderOnce) {
  std::vector<long> log;
  LBroadcaster b;
  Recorder one(&log, 1), two(&log, 2);
  b.AddListener(&one);
  b.AddListener(&two);
  b.AddListener(&one);
  b.BroadcastMessage(7, nullptr);
  EXPECT_EQ(log, (std::vector<long>{1007, 2007}));
  // Message 8 is dropped at the broadcaster for everyone; 9 passes that switch but skips two, so
  // only 1009 is added.
  two.StopListening();
  b.StopBroadcasting();
  b.BroadcastMessage(8, nullptr);
  b.StartBroadcasting();
  b.BroadcastMessage(9, nullptr);
  EXPECT_EQ(log, (std::vector<long>{1007, 2007, 1009}));
}

TEST(Listeners, EitherSideDetachesWhenDestroyed) {
  std::vector<long> log;
  auto b = std::make_unique<LBroadcaster>();
  auto l = std::make_unique<Recorder>(&log, 1);
  Recorder stays(&log, 2);
  b->AddListener(l.get());
  b->AddListener(&stays);
  l.reset();
  b->BroadcastMessage(1, nullptr);
  EXPECT_EQ(log, (std::vector<long>{2001}));
  EXPECT_TRUE(stays.HasBroadcaster(b.get()));
  b.reset();
  EXPECT_FALSE(stays.HasBroadcaster(nullptr));
}

TEST(Listeners, AListenerMayRemoveAnotherDuringABroadcast) {
  std::vector<long> log;
  LBroadcaster b;
  Recorder second(&log, 2);
  struct Remover : LListener {
    LBroadcaster* b;
    LListener* victim;
    void ListenToMessage(long, void*) override { b->RemoveListener(victim); }
  } first;
  first.b = &b;
  first.victim = &second;
  b.AddListener(&first);
  b.AddListener(&second);
  // first was added first, so its turn comes before second's. The broadcast's copy still holds
  // second, but the HasListener check at its turn fails and nothing is logged.
  b.BroadcastMessage(3, nullptr);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(b.HasListener(&second));
}

}  // namespace
