// SPDX-License-Identifier: GPL-3.0-or-later
// The dock tile kept as a list of drawing operations (there is no dock
// headless); a flush makes the context's pending drawing visible.

#include <toolbox/DockTile.h>

// A single static tile holds all the state: drawing calls append operations to the context's
// pending list, a flush moves them to the shown list, and the read-back returns a copy of that.
// The context handed out is the address of the tile's own member, so nothing is allocated or freed
// for it. Drawing, flushing and ending compare that address first and do nothing for null or while
// no context is open. The order is begin, draw, flush, end.
struct OpaqueDockTileContext {
  std::vector<TBDockTileOp> pending;
};

namespace {

struct DockTile {
  bool available = true;
  bool open = false;
  OpaqueDockTileContext context;
  std::vector<TBDockTileOp> shown;
  int restores = 0;
};

DockTile& Tile() {
  static DockTile tile;
  return tile;
}

bool Valid(DockTileContextRef context) { return context && context == &Tile().context && Tile().open; }

void Add(DockTileContextRef context, TBDockTileOp op) {
  if (Valid(context)) context->pending.push_back(std::move(op));
}

}  // namespace

DockTileContextRef BeginDockTileContext() {
  DockTile& t = Tile();
  if (!t.available || t.open) return nullptr;
  t.open = true;
  t.context.pending.clear();
  return &t.context;
}

void EndDockTileContext(DockTileContextRef context) {
  if (!Valid(context)) return;
  context->pending.clear();
  Tile().open = false;
}

void DockTileFillRect(DockTileContextRef context, float x, float y, float width, float height, DockTileColor color) {
  Add(context, TBDockTileOp{TBDockTileOp::kRect, x, y, width, height, color, {}, 0, {}});
}

void DockTileFillCircle(DockTileContextRef context, float x, float y, float radius, DockTileColor color) {
  Add(context, TBDockTileOp{TBDockTileOp::kCircle, x, y, radius, radius, color, {}, 0, {}});
}

void DockTileShowText(DockTileContextRef context, const char* font, float size, float x, float y,
                      const std::string& text, DockTileColor color) {
  Add(context, TBDockTileOp{TBDockTileOp::kText, x, y, 0, 0, color, font ? font : "", size, text});
}

void DockTileFlush(DockTileContextRef context) {
  if (!Valid(context)) return;
  auto& shown = Tile().shown;
  // Flushes add up: two flushes of one rectangle each leave two operations shown.
  shown.insert(shown.end(), context->pending.begin(), context->pending.end());
  context->pending.clear();
}

void RestoreApplicationDockTileImage() {
  // Pending operations stay, so a flush after a restore still shows them.
  Tile().shown.clear();
  ++Tile().restores;
}

std::vector<TBDockTileOp> TBDockTileDrawing() { return Tile().shown; }
int TBDockTileRestoreCount() { return Tile().restores; }

void TBDockTileReset(bool available) {
  DockTile& t = Tile();
  t.available = available;
  t.open = false;
  t.context.pending.clear();
  t.shown.clear();
  t.restores = 0;
}
