// SPDX-License-Identifier: GPL-3.0-or-later
// The curve arithmetic of the film-table editor: the rules every point list
// of a film table keeps, the handle coordinates of table entries, and one
// step of a handle drag applied to the working film table.
#pragma once

#include <glimmerset/FilmTableRecords.h>

// Two neighbouring points of a list lie at least this far apart in input.
constexpr UInt16 kFTMinPointSpacing = 300;
// A drag step whose output leaves the start output by more than this is
// pinned to the end of the range the start lies in.
constexpr UInt16 kFTOutputJumpLimit = 30000;

// 0 when all four lists are valid, else -1 (also for a null list). A valid
// list starts at input 0, each point lies at least 300 above the previous
// one in input, and it holds exactly `count` points: it ends at the first
// point not above its predecessor, or after 32 points.
SInt32 CheckAllPoint(const UPOINT* master, const UPOINT* red, const UPOINT* green, const UPOINT* blue,
                     short count);

// A table entry of a `bits`-bit table in handle units (16 bits), limited to
// 0..65535. Depths above 16 are refused: 0.
unsigned short FilmTableLutC2HndlC(short bits, unsigned short value);

// The film-table channel flags (kNegRed ...) of an editor channel: the
// colour's own flag, all three for the master.
SInt16 FilmTableChannelMask(SInt16 channel);

// Where a dragged handle may go: `next` with its output pinned (0 or 65535)
// when it jumped more than 30000 from `start`, and its input kept more than
// 300 inside its neighbours' inputs (a handle that already lies closer to a
// neighbour comes no closer to it).
UPOINT LimitDragPoint(UPOINT start, UPOINT next, UInt16 previousInput, UInt16 nextInput);

// One drag step: point `index` of the record's channel moves from `start`
// to `next`, on that point alone (`onePoint`, the Option key) or bending
// every point of the channel's colours. The film table and the four lists
// follow. When any list then breaks the list rules (with `count` points;
// neighbours that already lay closer than 300 may move while their order
// holds, as the dense end of a shipped film's curve does), the step is
// taken back whole: the four lists and the film table are as
// before it. 0 taken, -1 taken back, paramErr for a record without a film
// table or a channel other than 0 to 3 (nothing changes then).
SInt32 ApplyFilmTableDragStep(FTB_CurveData& data, SInt16 index, short count, UPOINT start, UPOINT next,
                              bool onePoint);
