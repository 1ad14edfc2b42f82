// The built-in table of calls into the parts built elsewhere: none yet.
#include "WindowLinks.h"

namespace {

WindowLinks& LinksTable() {
  static WindowLinks links{};
  return links;
}

}  // namespace

WindowLinks& GetWindowLinks() { return LinksTable(); }

void ResetWindowLinks() { LinksTable() = WindowLinks{}; }
