// SPDX-License-Identifier: GPL-3.0-or-later
// The device list of the USB and FireWire bus managers: counted device
// references, each listed once, handed out in list order.
#pragma once

#include <toolbox/MacTypes.h>

#include <algorithm>
#include <cstdint>
#include <vector>

template <class Ref, void (*Retain)(Ref), void (*Release)(Ref), bool (*Same)(Ref, Ref)>
class ServiceList {
 public:
  ServiceList() = default;
  ~ServiceList() { Free(); }
  ServiceList(const ServiceList&) = delete;
  ServiceList& operator=(const ServiceList&) = delete;

  SInt16 IsExist(Ref service) const {
    return std::any_of(list_.begin(), list_.end(), [&](Ref d) { return Same(d, service); }) ? 1 : 0;
  }
  // Takes a reference of its own; -1 when the device is listed already.
  SInt16 Add(Ref service) {
    if (!service || IsExist(service)) return -1;
    Retain(service);
    list_.push_back(service);
    return 0;
  }
  void Remove(Ref service) {
    auto it = std::find(list_.begin(), list_.end(), service);
    if (it == list_.end()) return;
    Release(*it);
    list_.erase(it);
  }
  void Rewind() { cursor_ = 0; }
  // Stores 0, or the next device; 1 when there was one.
  SInt16 Pick(std::uintptr_t* service) {
    *service = 0;
    if (cursor_ >= list_.size()) return 0;
    *service = reinterpret_cast<std::uintptr_t>(list_[cursor_++]);
    return 1;
  }
  void Free() {
    for (Ref d : list_) Release(d);
    list_.clear();
    cursor_ = 0;
  }

 private:
  std::vector<Ref> list_;
  std::size_t cursor_ = 0;
};
