// SPDX-License-Identifier: GPL-3.0-or-later
// Listener and broadcaster mix-ins: the two lists kept in step.
#include <toolbox/Listeners.h>

#include <algorithm>

namespace {
template <typename T>
void Erase(std::vector<T*>& list, const T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

LListener::~LListener() {
  // Each RemoveListener edits broadcasters_, so work from a copy.
  const std::vector<LBroadcaster*> broadcasters = broadcasters_;
  for (LBroadcaster* b : broadcasters) b->RemoveListener(this);
}

bool LListener::HasBroadcaster(const LBroadcaster* broadcaster) const {
  return std::find(broadcasters_.begin(), broadcasters_.end(), broadcaster) != broadcasters_.end();
}

LBroadcaster::~LBroadcaster() {
  for (LListener* l : listeners_) Erase(l->broadcasters_, static_cast<const LBroadcaster*>(this));
}

void LBroadcaster::AddListener(LListener* listener) {
  if (listener == nullptr || HasListener(listener)) return;
  listeners_.push_back(listener);
  listener->broadcasters_.push_back(this);
}

void LBroadcaster::RemoveListener(LListener* listener) {
  if (!HasListener(listener)) return;
  Erase(listeners_, static_cast<const LListener*>(listener));
  Erase(listener->broadcasters_, static_cast<const LBroadcaster*>(this));
}

bool LBroadcaster::HasListener(const LListener* listener) const {
  return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void LBroadcaster::BroadcastMessage(long message, void* param) {
  if (!broadcasting_) return;
  // A listener may detach itself or others on the way: deliver only to those
  // still attached when their turn comes.
  const std::vector<LListener*> snapshot = listeners_;
  for (LListener* l : snapshot) {
    if (HasListener(l) && l->IsListening()) l->ListenToMessage(message, param);
  }
}
