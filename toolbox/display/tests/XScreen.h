// The X screen as the server holds it (kept apart from the toolbox's
// headers, whose names clash with X's).
#pragma once

#include <cstdint>
#include <vector>

// Reads the default screen of $DISPLAY: width, height and 0x00RRGGBB pixels
// row by row; false when no server answers.
bool GrabXScreen(int* width, int* height, std::vector<std::uint32_t>* pixels);
