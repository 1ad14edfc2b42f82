// SPDX-License-Identifier: GPL-3.0-or-later
// A table of hooks in force, with the framework's own entries: `base` fills
// what the bus itself provides, the installer the window manager registers
// when the framework loads fills the rest. Reset puts both back (tests
// install recorders in between).
#pragma once

#include <utility>

template <typename Table>
void NoHooks(Table&) {}

template <typename Table, void (*base)(Table&) = NoHooks<Table>>
class HookTable {
 public:
  static Table& Current() {
    static Table table = Builtin();
    return table;
  }
  static void Reset() { Current() = Builtin(); }
  static void SetBuiltin(void (*install)(Table&)) {
    Installer() = install;
    Reset();
  }

 private:
  using Install = void (*)(Table&);
  static Install& Installer() {
    static Install install = nullptr;
    return install;
  }
  static Table Builtin() {
    Table table{};
    base(table);
    if (Installer()) Installer()(table);
    return table;
  }
};

// Calls a hook of a table, or answers the zero of its result when the
// entry is empty.
template <typename Result, typename... Parameters, typename... Arguments>
Result CallHook(Result (*hook)(Parameters...), Arguments&&... arguments) {
  if (!hook) return Result();
  return hook(std::forward<Arguments>(arguments)...);
}
