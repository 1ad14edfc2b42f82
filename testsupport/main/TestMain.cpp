// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every GoogleTest program of the suite: its tests run in
// folders of the run's own (a fresh home and XDG folders), whatever folders
// the person who runs them has exported.
#include <testsupport/OwnFolders.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const testsupport::OwnFolders own;
  return RUN_ALL_TESTS();
}
