// The built-in table of calls into the parts built elsewhere: none yet.
#include "WindowLinks.h"

namespace {

WindowLinks& Table() {
  static WindowLinks links{};
  return links;
}

}  // namespace

WindowLinks& GetWindowLinks() { return Table(); }

void ResetWindowLinks() { Table() = WindowLinks{}; }
