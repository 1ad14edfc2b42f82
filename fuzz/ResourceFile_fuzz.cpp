// SPDX-License-Identifier: GPL-3.0-or-later
// Resource files and the records built from their resources: the map is
// read, every resource is loaded, and the types the toolbox builds objects
// from (strings, colour tables, cursors, menus, windows, dialogs, controls)
// are turned into their objects and disposed of again.

#include <toolbox/Controls.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Menus.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Resources.h>
#include <toolbox/Windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"

namespace {

// Looks the resource up again by ID through the toolbox call for its type, so the input file must
// still be open. Types without a case are ignored.
void BuildFrom(ResType type, SInt16 id, WindowRef host) {
  switch (type) {
    case FourCC("STR#"): {
      Str255 s;
      // String indices start at 1. Four are asked for whatever the list holds, so a list of two is
      // also asked for strings 3 and 4.
      for (SInt16 i = 1; i <= 4; ++i) GetIndString(s, id, i);
      break;
    }
    case FourCC("clut"):
      if (CTabHandle t = GetCTable(id)) DisposeCTable(t);
      break;
    case FourCC("CURS"):
      GetCursor(id);
      break;
    case FourCC("MENU"):
      if (MenuRef m = GetMenu(id)) DisposeMenu(m);
      break;
    case FourCC("WIND"):
      // The -1 stands for the front: the window is placed before all others.
      if (WindowRef w = GetNewCWindow(id, nullptr, reinterpret_cast<WindowRef>(-1))) DisposeWindow(w);
      break;
    case FourCC("DLOG"):
      if (DialogRef d = GetNewDialog(id, nullptr, reinterpret_cast<WindowRef>(-1))) DisposeDialog(d);
      break;
    case FourCC("CNTL"):
      if (host)
        if (ControlRef c = GetNewControl(id, host)) DisposeControl(c);
      break;
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("input.rsrc", data, size);
  const SInt16 previous = CurResFile();
  const SInt16 ref = TBOpenResFilePath(path.c_str(), fsRdPerm);
  if (ref <= 0) return 0;
  // Made once, by the first input that opens as a resource file, then shared by later inputs as
  // the owner of their controls.
  static WindowRef host = [] {
    Rect r{40, 40, 200, 300};
    WindowRef w = nullptr;
    fuzz::KeepForTheProcess([&] { CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &r, &w); });
    return w;
  }();
  std::vector<std::pair<ResType, SInt16>> found;
  const SInt16 types = Count1Types();
  for (SInt16 t = 1; t <= types; ++t) {
    ResType type = 0;
    Get1IndType(&type, t);
    const SInt16 count = Count1Resources(type);
    // The cap bounds the work for each type: of 1000 resources, the first 64 are loaded and built.
    for (SInt16 i = 1; i <= count && i <= 64; ++i) {
      Handle h = Get1IndResource(type, i);
      if (!h) continue;
      SInt16 id = 0;
      ResType got = 0;
      Str255 name;
      GetResInfo(h, &id, &got, name);
      GetResourceSizeOnDisk(h);
      found.emplace_back(type, id);
    }
  }
  // Building waits until the walk by index is over, so no object is made or disposed of while
  // indices are in use.
  for (const auto& [type, id] : found) BuildFrom(type, id, host);
  CloseResFile(ref);
  UseResFile(previous);
  return 0;
}
