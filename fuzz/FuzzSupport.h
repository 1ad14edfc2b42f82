// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz entries share: a private folder for the readers that take
// files by path, and helpers to put the input there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace fuzz {

// A fresh folder of this process, made on first use (the replay and the
// fuzzing programs use it first thing) and removed at exit. SUITE_HOME,
// HOME and the XDG variables point into it, so the toolbox's own folders
// and its directory catalogue live there too and nothing outside is
// touched.
const std::string& Scratch();

// What a program keeps for its whole life through handles (the toolbox's
// screens, the resources an open resource file has loaded) is reached only
// through master pointers, which the leak checker does not scan: made while
// a check may come (libFuzzer checks after any input that allocates more
// than it frees), it would be reported as that input's leak. `make` runs
// with leak checking paused, where the build has a leak checker.
void KeepForTheProcess(const std::function<void()>& make);

// What the fuzz programs and the replay programs do before their first
// input: the scratch folder, and the toolbox's screens (made on first use
// and kept for the life of the process) made now.
void BeforeFirstInput();

// The framework's resource file open for the life of the process, for the
// readers that find the maker's folders by the names its string lists give;
// its lists are loaded now, as they stay loaded once a name is looked up.
void OpenFrameworkStrings();

// True when a leak check made now, as libFuzzer's between two inputs, finds
// blocks that nothing holds (said on standard error); false where the build
// has no leak checker.
bool LeaksFound();

// Scratch()/name replaced by the input's bytes; returns its path.
std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size);

// Aborts with a message: an entry's own check that a reader broke a promise.
[[noreturn]] void Broken(const char* what);

}  // namespace fuzz
