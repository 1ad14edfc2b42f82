// Makes an off-screen world current, with its pixels locked, for the span
// of one drawing step; the caller's world comes back at the end.
#pragma once

#include <toolbox/QDOffscreen.h>

class OffscreenScope {
 public:
  explicit OffscreenScope(GWorldPtr world) : world_(world) {
    GetGWorld(&port_, &device_);
    SetGWorld(world, nullptr);
    LockPixels(GetGWorldPixMap(world));
  }
  ~OffscreenScope() {
    UnlockPixels(GetGWorldPixMap(world_));
    SetGWorld(port_, device_);
  }
  OffscreenScope(const OffscreenScope&) = delete;
  OffscreenScope& operator=(const OffscreenScope&) = delete;

 private:
  GWorldPtr world_;
  CGrafPtr port_ = nullptr;
  GDHandle device_ = nullptr;
};
