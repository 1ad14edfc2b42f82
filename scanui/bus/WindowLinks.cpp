// The built-in table: the message bus, the window manager's event
// processing and the negative scan settings window's colour picker; the
// preview's entries stay empty until the preview window's set-up installs
// them.
#include "WindowLinks.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/NegScanSettings.h>
#include <glimmerset/WindowManager.h>

namespace {

WindowLinks BuiltinLinks() {
  WindowLinks links{};
  links.CIMEvent = CIMEvent;
  links.WM_ProcessEvent = WM_ProcessEvent;
  links.IsUsingPicker = []() -> Boolean { return gNegScanSettingWindow && gNegScanSettingWindow->IsUsingPicker(); };
  links.SetPickerStatus = [](SInt16 status) {
    if (gNegScanSettingWindow) gNegScanSettingWindow->SetPickerStatus(status);
  };
  return links;
}

WindowLinks& LinksTable() {
  static WindowLinks links = BuiltinLinks();
  return links;
}

}  // namespace

WindowLinks& GetWindowLinks() { return LinksTable(); }

void ResetWindowLinks() { LinksTable() = BuiltinLinks(); }
