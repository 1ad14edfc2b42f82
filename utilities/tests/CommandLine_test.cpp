// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' command lines as GNU programs read theirs: values after the
// option or an '=', "--" ending the options, numbers taken whole and in
// range, and every error naming its argument.
#include <utilkit/CommandLine.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Read {
  long number = 0;
  std::string text, operand;
  bool flag = false;
  std::string error;
};

// Reads `arguments` as a program with the flag --flag, the text --text, the
// number --number (-100 to 100) and one operand.
Read ReadArguments(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "program");
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  Read read;
  CommandLine args(int(argv.size()), argv.data());
  while (args.Next()) {
    if (args.Flag("--flag")) read.flag = true;
    else if (args.Text("--text", &read.text)) {}
    else if (args.Number("--number", -100, 100, &read.number)) {}
    else if (read.operand.empty() && args.Operand(&read.operand)) {}
    else args.Unknown();
  }
  read.error = args.Error();
  return read;
}

TEST(CommandLine, ValuesFollowTheOptionOrAnEqualsSign) {
  Read r = ReadArguments({"--text", "a b", "--number=-7", "--flag", "out"});
  EXPECT_EQ("a b", r.text);
  EXPECT_EQ(-7, r.number);
  EXPECT_TRUE(r.flag);
  EXPECT_EQ("out", r.operand);
  EXPECT_EQ("", r.error);
  // A value may start with a dash or hold an '='; the last one given counts.
  r = ReadArguments({"--text=x=y", "--number", "5", "--number", "-100", "--text", "-z"});
  EXPECT_EQ("-z", r.text);
  EXPECT_EQ(-100, r.number);
  // After "--" even a dashed argument is the operand; a lone "-" is one too.
  EXPECT_EQ("--flag", ReadArguments({"--", "--flag"}).operand);
  EXPECT_EQ("-", ReadArguments({"-"}).operand);
}

TEST(CommandLine, EveryErrorNamesItsArgument) {
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"--bogus"}, "unknown argument --bogus"},
      {{"--bogus=1"}, "unknown argument --bogus"},
      {{"-x"}, "unknown argument -x"},
      {{"a", "b"}, "unexpected argument b"},
      {{"--text"}, "a value is missing after --text"},
      {{"--flag=yes"}, "--flag takes no value"},
      {{"--number", "abc"}, "--number takes a whole number from -100 to 100, not abc"},
      {{"--number=101"}, "--number takes a whole number from -100 to 100, not 101"},
      {{"--number=4294967296"}, "--number takes a whole number from -100 to 100, not 4294967296"},
      {{"--number=99999999999999999999"}, "--number takes a whole number from -100 to 100, not 99999999999999999999"},
      {{"--number="}, "--number takes a whole number from -100 to 100, not nothing"},
      // The first error stands: what follows it is not read.
      {{"--number", "5x", "--bogus"}, "--number takes a whole number from -100 to 100, not 5x"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.error, ReadArguments(c.arguments).error) << c.arguments[0];
}

TEST(ParseWholeNumber, OnlyDigitsWithinTheRange) {
  const struct {
    const char* text;
    bool taken;
    long value;
  } cases[] = {{"0", true, 0},     {"-5", true, -5},  {"007", true, 7},   {"", false, 0},
               {"-", false, 0},    {"+5", false, 0},  {" 5", false, 0},   {"5 ", false, 0},
               {"5.0", false, 0},  {"1e3", false, 0}, {"0x10", false, 0}, {"11", false, 0},
               {"-11", false, 0}};
  for (const auto& c : cases) {
    long value = 42;
    EXPECT_EQ(c.taken, ParseWholeNumber(c.text, -10, 10, &value)) << '"' << c.text << '"';
    EXPECT_EQ(c.taken ? c.value : 42, value) << '"' << c.text << '"';
  }
}

}  // namespace
