// The window bodies in force: the preview window's own and the readouts',
// the others none until the units that draw those windows install theirs.
#include <glimmerset/InfoWindow.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/WindowBodies.h>

namespace {

WindowBodies BuiltinBodies() {
  WindowBodies bodies{};
  PreviewWindowBodies(bodies);
  ReadoutWindowBodies(bodies);
  return bodies;
}

WindowBodies gBodies = BuiltinBodies();

}  // namespace

WindowBodies& GetWindowBodies() { return gBodies; }
void ResetWindowBodies() { gBodies = BuiltinBodies(); }
