// The built-in table: the message bus and the window manager's event
// processing; the preview's entries stay empty until the preview window's
// body installs them.
#include "WindowLinks.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/WindowManager.h>

namespace {

WindowLinks BuiltinLinks() {
  WindowLinks links{};
  links.CIMEvent = CIMEvent;
  links.WM_ProcessEvent = WM_ProcessEvent;
  return links;
}

WindowLinks& LinksTable() {
  static WindowLinks links = BuiltinLinks();
  return links;
}

}  // namespace

WindowLinks& GetWindowLinks() { return LinksTable(); }

void ResetWindowLinks() { LinksTable() = BuiltinLinks(); }
