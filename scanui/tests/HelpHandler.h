// SPDX-License-Identifier: GPL-3.0-or-later
// A recording program in the place of the desktop's handler for help
// addresses (SUITE_HELP_HANDLER): it writes each address it is given to a
// file, one a line, and exits with the status the test chose.
#pragma once

#include <testsupport/ScopedEnv.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

namespace dialogtest {

class RecordingHelpHandler {
 public:
  // The handler is written into `folder`.
  explicit RecordingHelpHandler(const std::string& folder, int exitStatus = 0)
      : program_(folder + "/help-handler"), log_(folder + "/help-opened"), env_("SUITE_HELP_HANDLER", program_.c_str()) {
    std::ofstream script(program_);
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" << log_ << "'\nexit " << exitStatus
           << "\n";
    script.close();
    chmod(program_.c_str(), 0755);
  }
  // The addresses opened so far.
  std::vector<std::string> Opened() const {
    std::vector<std::string> lines;
    std::ifstream in(log_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  std::string program_, log_;
  testsupport::ScopedEnv env_;
};

}  // namespace dialogtest
