// SPDX-License-Identifier: GPL-3.0-or-later
// Dock tile: the application's icon in the dock, drawn over through a
// drawing context of its own (a 128 x 128 canvas, origin at the bottom
// left, as the dock draws it) and restored to the application's image.
//
// Headless there is no dock: what is drawn is kept as a list of drawing
// operations, read back by tests, and emptied when the image is restored.
// Tests may also make the context unavailable (no dock, as on a system
// without one). All calls belong to the main thread.
#pragma once

#include <toolbox/MacTypes.h>

#include <string>
#include <vector>

struct OpaqueDockTileContext;
using DockTileContextRef = OpaqueDockTileContext*;

struct DockTileColor {
  float red, green, blue, alpha;
};

// The context, or null when none can be had.
DockTileContextRef BeginDockTileContext();
void EndDockTileContext(DockTileContextRef context);
void DockTileFillRect(DockTileContextRef context, float x, float y, float width, float height, DockTileColor color);
// A full circle around (x, y).
void DockTileFillCircle(DockTileContextRef context, float x, float y, float radius, DockTileColor color);
// Text (Mac Roman) in the named font at size points, its baseline starting at (x, y).
void DockTileShowText(DockTileContextRef context, const char* font, float size, float x, float y,
                      const std::string& text, DockTileColor color);
// Shows what was drawn since the context began.
void DockTileFlush(DockTileContextRef context);
// The application's own image again: everything drawn is gone.
void RestoreApplicationDockTileImage();

// ---- Tests ----------------------------------------------------------------------

struct TBDockTileOp {
  enum Kind { kRect, kCircle, kText } kind;
  float x, y, width, height;  // a circle's radius in width
  DockTileColor color;
  std::string font;
  float size;
  std::string text;
};
// What is on the tile now (flushed drawing since the last restore).
std::vector<TBDockTileOp> TBDockTileDrawing();
// How often the application image was restored.
int TBDockTileRestoreCount();
// false: BeginDockTileContext answers null. Also resets the drawing and the count.
void TBDockTileReset(bool available);
