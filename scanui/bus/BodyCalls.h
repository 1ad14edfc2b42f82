// SPDX-License-Identifier: GPL-3.0-or-later
// Calls into the window bodies: an entry that is not installed does
// nothing and answers the given default.
#pragma once

#include <glimmerset/WindowBodies.h>

template <typename R, typename... P, typename... A>
R BodyCall(R (*WindowBodies::*entry)(P...), R fallback, A... args) {
  auto fn = GetWindowBodies().*entry;
  return fn ? fn(args...) : fallback;
}
template <typename... P, typename... A>
void BodyCall(void (*WindowBodies::*entry)(P...), A... args) {
  if (auto fn = GetWindowBodies().*entry) fn(args...);
}
