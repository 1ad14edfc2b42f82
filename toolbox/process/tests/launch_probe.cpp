// SPDX-License-Identifier: GPL-3.0-or-later
// Writes its arguments, one a line, to the file named by TB_LAUNCH_PROBE_OUT,
// through a temporary that is renamed into place so a reader never sees half.

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const char* out = std::getenv("TB_LAUNCH_PROBE_OUT");
  if (!out) return 2;
  const std::string temp = std::string(out) + ".part";
  std::FILE* f = std::fopen(temp.c_str(), "w");
  if (!f) return 3;
  for (int i = 1; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
  std::fclose(f);
  return std::rename(temp.c_str(), out) == 0 ? 0 : 4;
}
