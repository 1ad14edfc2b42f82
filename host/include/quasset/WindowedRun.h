// SPDX-License-Identifier: GPL-3.0-or-later
// One set of windows on one person's settings. The first Quasset started
// with its windows on a settings folder answers on a socket named after
// that folder (in the abstract namespace, so it goes with the process
// however it ends); a second start with windows asks it to bring its
// windows forward and ends instead of showing a second set over the same
// settings and job list. Runs without windows take no part: they wait on
// the unattended runs' lock (HostPrefs.h) as before.
#pragma once

#include <atomic>
#include <string>
#include <thread>

class WindowedRun {
 public:
  enum Role {
    kFirst,           // the run that shows the windows on these settings
    kBroughtForward,  // another run showed them: it was asked to bring them forward
    kUnanswered,      // the name is held by no run of this user's that answers: shown anyway
  };
  // Takes the part of the first run on the settings in `folder`, calling
  // `forward` (on a thread of its own) each time a second start asks; or
  // asks the first run to bring its windows forward.
  WindowedRun(const std::string& folder, void (*forward)());
  ~WindowedRun();
  WindowedRun(const WindowedRun&) = delete;
  WindowedRun& operator=(const WindowedRun&) = delete;
  Role role() const { return role_; }

 private:
  void Answer();

  Role role_ = kUnanswered;
  int socket_ = -1;
  void (*forward_)() = nullptr;
  std::atomic<bool> ending_{false};
  std::thread answering_;
};
