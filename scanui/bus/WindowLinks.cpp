// The built-in table: the message bus, and what the window manager installs
// when the framework loads (its event processing, the command API's answers
// and the negative scan settings window's colour picker); the preview's
// entries stay empty until the preview window's set-up installs them.
#include "WindowLinks.h"

#include <glimmerset/MessageBus.h>

namespace {

void (*gBuiltinLinks)(WindowLinks&) = nullptr;

WindowLinks BuiltinLinks() {
  WindowLinks links{};
  links.CIMEvent = CIMEvent;
  if (gBuiltinLinks) gBuiltinLinks(links);
  return links;
}

WindowLinks& LinksTable() {
  static WindowLinks links = BuiltinLinks();
  return links;
}

}  // namespace

WindowLinks& GetWindowLinks() { return LinksTable(); }

void ResetWindowLinks() { LinksTable() = BuiltinLinks(); }

void SetBuiltinWindowLinks(void (*install)(WindowLinks& links)) {
  gBuiltinLinks = install;
  ResetWindowLinks();
}
