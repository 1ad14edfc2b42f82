// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the suite's programs, read as GNU programs read
// theirs: a long option's value is the next argument or follows '='
// (--folder=DIR), "--" ends the options, -h is --help, and a number is taken
// whole (no sign or space around it, nothing after it) and within its range.
// A repeated option is read again: the last one given wins. Every error names
// the argument it is about.
//
//   CommandLine args(argc, argv);
//   while (args.Next()) {
//     if (args.Flag("--replace")) replace = true;
//     else if (args.Number("--jobs", 1, 99, &jobs)) {}
//     else if (args.Operand(&file)) {}
//     else args.Unknown();
//   }
//   if (args.Failed()) say args.Error(), exit 2
#pragma once

#include <string>
#include <string_view>

class CommandLine {
 public:
  CommandLine(int argc, char** argv) : argc_(argc), argv_(argv) {}

  // Steps to the next argument; false at the end, or once an error was found.
  bool Next();

  // True when the argument is the option `name` (Flag: one without a value;
  // a value given after '=' is an error). With a value the option's value is
  // taken: when it is missing or bad the reader fails, still answering true
  // (the option was recognised), and *value is left as it was.
  bool Flag(std::string_view name);
  bool Text(std::string_view name, std::string* value);
  bool Number(std::string_view name, long low, long high, long* value);
  // --help or -h.
  bool Help() { return Flag("--help") || Flag("-h"); }
  // An argument that is no option: one not starting with '-', a lone "-",
  // or any argument after "--".
  bool Operand(std::string* value);
  // The argument is none of the program's: the reader fails, naming it
  // (unless it failed already).
  void Unknown();
  // The option just recognised got a value the program refuses: the reader
  // fails with "OPTION takes WHAT, not VALUE".
  void Refuse(std::string_view why);

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  // Whether the argument is the option `name`, alone or with "=value".
  bool Is(std::string_view name) const;
  // The option's value; false (and the reader failed) when it has none.
  bool TakeValue(std::string_view name);

  int argc_;
  char** argv_;
  int at_ = 0;
  bool optionsEnded_ = false;
  std::string_view argument_;
  std::string_view name_;   // the option's name, without "=value"
  std::string value_;       // the value of the option last recognised
  std::string error_;
};

// `text` as a whole decimal number within [low, high]: digits with an
// optional leading '-', nothing before or after them.
bool ParseWholeNumber(std::string_view text, long low, long high, long* value);

// What --version prints: "PROGRAM (scanner-suite) VERSION" and a line end,
// the version being the one the suite's package carries.
std::string VersionLine(const char* program);

// Writes `text` to standard output and flushes it; false when it was not
// written whole (a full disk, a closed pipe), with errno saying why.
bool WriteStandardOutput(std::string_view text);
