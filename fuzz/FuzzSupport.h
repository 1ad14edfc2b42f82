// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz entries share: a private folder for the readers that take
// files by path, and helpers to put the input there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A fresh folder of this process, made on first use (the replay and the
// fuzzing programs use it first thing) and removed at exit. SUITE_HOME,
// HOME and the XDG variables point into it, so the toolbox's own folders
// and its directory catalogue live there too and nothing outside is
// touched.
const std::string& Scratch();

// Scratch()/name replaced by the input's bytes; returns its path.
std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size);

// Aborts with a message: an entry's own check that a reader broke a promise.
[[noreturn]] void Broken(const char* what);

}  // namespace fuzz
