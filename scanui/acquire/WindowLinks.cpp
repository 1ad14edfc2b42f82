// The built-in table: the message bus and the window manager's event
// processing; the preview's entries stay empty until the preview window's
// body installs them.
#include "WindowLinks.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/WindowManager.h>

namespace {

WindowLinks Builtin() {
  WindowLinks links{};
  links.CIMEvent = CIMEvent;
  links.WM_ProcessEvent = WM_ProcessEvent;
  return links;
}

WindowLinks& Table() {
  static WindowLinks links = Builtin();
  return links;
}

}  // namespace

WindowLinks& GetWindowLinks() { return Table(); }

void ResetWindowLinks() { Table() = Builtin(); }
