// SPDX-License-Identifier: GPL-3.0-or-later
// Objects handed out as nonzero 32-bit IDs. A released or unknown ID finds
// nothing, so a stale reference is refused instead of followed.
#pragma once

#include <toolbox/MacTypes.h>

#include <climits>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace colorsync {

template <class T>
class Registry {
 public:
  // The new object's ID; IDs are not reused until the counter wraps.
  SInt32 Add(std::shared_ptr<T> item) {
    std::lock_guard<std::mutex> hold(lock_);
    do {
      next_ = next_ == INT32_MAX ? 1 : next_ + 1;
    } while (items_.count(next_));
    items_.emplace(next_, std::move(item));
    return next_;
  }
  std::shared_ptr<T> Get(SInt32 id) const {
    std::lock_guard<std::mutex> hold(lock_);
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second;
  }
  // Removes the ID; the object lives on while someone still holds it.
  std::shared_ptr<T> Take(SInt32 id) {
    std::lock_guard<std::mutex> hold(lock_);
    auto it = items_.find(id);
    if (it == items_.end()) return nullptr;
    std::shared_ptr<T> item = std::move(it->second);
    items_.erase(it);
    return item;
  }

 private:
  mutable std::mutex lock_;
  std::unordered_map<SInt32, std::shared_ptr<T>> items_;
  SInt32 next_ = 0;
};

}  // namespace colorsync
