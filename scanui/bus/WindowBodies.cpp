// The window bodies in force: those the window manager installs as the
// framework's own when it loads (the preview window's and the readouts'),
// the others none until the units that draw those windows install theirs.
#include <glimmerset/WindowBodies.h>

namespace {

void (*gBuiltinBodies)(WindowBodies&) = nullptr;

WindowBodies BuiltinBodies() {
  WindowBodies bodies{};
  if (gBuiltinBodies) gBuiltinBodies(bodies);
  return bodies;
}

WindowBodies gBodies = BuiltinBodies();

}  // namespace

WindowBodies& GetWindowBodies() { return gBodies; }
void ResetWindowBodies() { gBodies = BuiltinBodies(); }

void SetBuiltinWindowBodies(void (*install)(WindowBodies& bodies)) {
  gBuiltinBodies = install;
  ResetWindowBodies();
}
