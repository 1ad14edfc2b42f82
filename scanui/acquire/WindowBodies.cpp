// The window bodies in force: none until the units that draw the windows
// install theirs.
#include <glimmerset/WindowBodies.h>

namespace {
WindowBodies gBodies{};
}

WindowBodies& GetWindowBodies() { return gBodies; }
void ResetWindowBodies() { gBodies = WindowBodies{}; }
