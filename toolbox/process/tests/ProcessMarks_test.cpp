// SPDX-License-Identifier: GPL-3.0-or-later
// Process marks: this process's names it, running; a process of this
// machine that ended is known gone; bytes that are no process number name
// no process. (Where a mark's process runs is read in the reservation
// tests, toolbox/files/tests/Replace_test.cpp.)
#include <toolbox/ProcessMarks.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

long Marked(const std::string& mark, bool* gone) { return TBMarkedProcess(mark.data(), mark.size(), gone); }

TEST(ProcessMarks, ThisProcessRunsAndAnEndedOneIsGone) {
  const std::string mine = TBProcessMark();
  bool gone = true;
  EXPECT_EQ(Marked(mine, &gone), long(getpid())) << mine;
  EXPECT_FALSE(gone);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(TBProcessMark().substr(mine.find(' ')) == mine.substr(mine.find(' ')) ? 0 : 1);
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(status, 0) << "a process of the same place marks it alike";
  const std::string ended = std::to_string(child) + mine.substr(mine.find(' '));
  EXPECT_EQ(Marked(ended, &gone), long(child));
  EXPECT_TRUE(gone);
}

// A mark is any bytes a program of the user wrote: only a whole decimal
// number in the range of process numbers, before the first blank, names a
// process, and a mark with a place says all four fields of it.
TEST(ProcessMarks, BytesThatAreNoProcessNumberNameNoProcess) {
  const std::string marks[] = {"",    "0",       "-4",       "x42", "42x", "2147483648", "99999999999999999999",
                               " 42", "42 boot", "42 boot 1 machine", std::string("4\0" "2", 3)};
  for (const std::string& mark : marks) {
    bool gone = true;
    EXPECT_EQ(Marked(mark, &gone), 0) << mark;
    EXPECT_FALSE(gone) << mark;
  }
  bool gone = true;
  EXPECT_EQ(Marked("2147483647", &gone), 2147483647);
  EXPECT_EQ(Marked("0042 boot 1 machine host name with blanks", &gone), 42);
}

}  // namespace
