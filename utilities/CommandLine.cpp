// SPDX-License-Identifier: GPL-3.0-or-later
// The GNU conventions of the suite's command lines (see CommandLine.h).
#include <utilkit/CommandLine.h>

#include "SuiteVersion.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

// Walks the arguments one by one. Next loads an argument and splits off an option's name; the
// caller then offers it to Flag, Text, Number and Operand, and to Unknown if none took it. A
// matching option returns true even when its value is bad: the fault goes into error_, and Next
// stops once Failed reports it.
bool CommandLine::Next() {
  if (Failed() || at_ + 1 >= argc_) return false;
  argument_ = argv_[++at_];
  if (!optionsEnded_ && argument_ == "--") {
    optionsEnded_ = true;
    return Next();
  }
  const bool option = !optionsEnded_ && argument_.size() > 1 && argument_[0] == '-';
  name_ = option ? argument_.substr(0, argument_.find('=')) : std::string_view();
  return true;
}

bool CommandLine::Is(std::string_view name) const { return !name_.empty() && name_ == name; }

bool CommandLine::TakeValue(std::string_view name) {
  // A name shorter than the argument means an equals sign was found: "--out=x" has the name
  // "--out" and the value "x", and "--out=" an empty value.
  if (name_.size() < argument_.size()) {
    value_ = argument_.substr(name_.size() + 1);
    return true;
  }
  if (at_ + 1 >= argc_) {
    error_ = "a value is missing after " + std::string(name);
    return false;
  }
  // The next argument is taken whatever it looks like, so "-5" can be a value.
  value_ = argv_[++at_];
  return true;
}

bool CommandLine::Flag(std::string_view name) {
  if (!Is(name)) return false;
  if (name_.size() < argument_.size()) error_ = std::string(name) + " takes no value";
  return true;
}

bool CommandLine::Text(std::string_view name, std::string* value) {
  if (!Is(name)) return false;
  if (TakeValue(name)) *value = value_;
  return true;
}

bool CommandLine::Number(std::string_view name, long low, long high, long* value) {
  if (!Is(name)) return false;
  if (TakeValue(name) && !ParseWholeNumber(value_, low, high, value))
    Refuse("a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  return true;
}

bool CommandLine::Operand(std::string* value) {
  if (!name_.empty()) return false;
  *value = argument_;
  return true;
}

void CommandLine::Unknown() {
  if (Failed()) return;
  error_ = name_.empty() ? "unexpected argument " + std::string(argument_) : "unknown argument " + std::string(name_);
}

void CommandLine::Refuse(std::string_view why) {
  error_ = std::string(name_) + " takes " + std::string(why) + ", not " + (value_.empty() ? "nothing" : value_);
}

bool ParseWholeNumber(std::string_view text, long low, long high, long* value) {
  // A lone "-" has no digits and is refused.
  const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() == digits) return false;
  for (std::size_t i = digits; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  const std::string whole(text);
  // strtol sets errno on overflow but does not clear it on success.
  errno = 0;
  const long n = std::strtol(whole.c_str(), nullptr, 10);
  if (errno == ERANGE || n < low || n > high) return false;
  *value = n;
  return true;
}

std::string VersionLine(const char* program) {
  return std::string(program) + " (scanner-suite) " + kSuiteVersion + "\n";
}

bool WriteStandardOutput(std::string_view text) {
  // Flushing brings out write errors that buffering would hide.
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}
