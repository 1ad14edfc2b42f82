// The built-in table of menu-command owners: none yet.
#include "MenuOwners.h"

namespace {

MenuOwners& Table() {
  static MenuOwners owners{};
  return owners;
}

}  // namespace

MenuOwners& GetMenuOwners() { return Table(); }

void ResetMenuOwners() { Table() = MenuOwners{}; }
