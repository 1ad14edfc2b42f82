// SPDX-License-Identifier: GPL-3.0-or-later
// One set of windows on one person's settings. The first Quasset started
// with its windows on a settings folder answers on a socket named after
// that folder, in the person's runtime folder (XDG_RUNTIME_DIR; without
// one, scanner-suite-UID in the temporary folder), which must be theirs
// and closed to others; a second start with windows asks it to bring its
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
    kUnanswered,      // no run of this user's answers, nor can one be asked: shown anyway
    kPlaceNotPrivate, // the folder of the socket is not the person's own and closed to others, or
                      // cannot be opened (refusal() says which): not shown
  };
  // Takes the part of the first run on the settings folder, calling
  // `forward` (on a thread of its own) each time a second start asks; or
  // asks the first run to bring its windows forward.
  WindowedRun(const std::string& settings, void (*forward)());
  ~WindowedRun();
  WindowedRun(const WindowedRun&) = delete;
  WindowedRun& operator=(const WindowedRun&) = delete;
  Role role() const { return role_; }
  // The folder of the socket.
  const std::string& place() const { return place_; }
  // Why the windows are not shown on kPlaceNotPrivate, naming the folder
  // and what to do.
  std::string refusal() const;

 private:
  bool TakeLock();
  void Answer();

  Role role_ = kUnanswered;
  std::string place_, lockName_, socketName_;
  int placeError_ = 0;  // errno of a place that could not be opened, though nobody else's
  int folder_ = -1, lock_ = -1;
  int socket_ = -1;
  void (*forward_)() = nullptr;
  std::atomic<bool> ending_{false};
  std::thread answering_;
};
