// SPDX-License-Identifier: GPL-3.0-or-later
// Listener and broadcaster mix-ins: an object that reports a change
// broadcasts a numbered message with a parameter, and every listener added
// to it receives ListenToMessage. Each side keeps the other's list, so
// whichever is destroyed first detaches itself and no call reaches a dead
// object. Main thread only.
#pragma once

#include <vector>

class LBroadcaster;

class LListener {
 public:
  LListener() = default;
  LListener(const LListener&) = delete;
  LListener& operator=(const LListener&) = delete;
  virtual ~LListener();

  virtual void ListenToMessage(long message, void* param) = 0;

  bool HasBroadcaster(const LBroadcaster* broadcaster) const;
  // While off, broadcasts pass this listener by.
  void StartListening() { listening_ = true; }
  void StopListening() { listening_ = false; }
  bool IsListening() const { return listening_; }

 private:
  friend class LBroadcaster;
  std::vector<LBroadcaster*> broadcasters_;
  bool listening_ = true;
};

class LBroadcaster {
 public:
  LBroadcaster() = default;
  LBroadcaster(const LBroadcaster&) = delete;
  LBroadcaster& operator=(const LBroadcaster&) = delete;
  virtual ~LBroadcaster();

  // Adding a listener twice keeps one entry.
  void AddListener(LListener* listener);
  void RemoveListener(LListener* listener);
  bool HasListener(const LListener* listener) const;
  // Every listening listener, in the order added. A listener may remove
  // itself or others while the message is being delivered.
  void BroadcastMessage(long message, void* param);
  void StartBroadcasting() { broadcasting_ = true; }
  void StopBroadcasting() { broadcasting_ = false; }
  bool IsBroadcasting() const { return broadcasting_; }

 private:
  std::vector<LListener*> listeners_;
  bool broadcasting_ = true;
};
