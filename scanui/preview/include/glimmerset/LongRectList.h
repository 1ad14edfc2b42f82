// SPDX-License-Identifier: GPL-3.0-or-later
// Lists of rectangles on the scan bed (internal units), each tied to the
// scan job whose frame it lies in (0: none). The preview's display update
// builds one from the rectangles it was asked to redraw, makes them
// disjoint, lets the jobs' frames claim their parts, merges neighbours of
// one job again, widens it for jobs whose automatic functions need their
// whole frame, and hands it to the update thread.
//
// Nodes are separate pointer blocks, allocated cleared and freed one by
// one; a list is a pointer to its first node (null: empty). A claimed list
// starts with the nodes tied to jobs, up to the one the caller keeps as its
// claim marker, followed by the nodes tied to none.
#pragma once

#include <servicore/UISB.h>

#include <pixelmill/LongRectType.h>
#include <toolbox/MacTypes.h>

struct LongRectNode {
  LONGRECT rect;  // right and bottom exclusive
  UInt32 job;     // job identifier, 0 for none
  LongRectNode* next;
};

enum : SInt16 { kLongRectListMemErr = -6 };

// 0, or -6 when memory runs out (nothing is kept then). An empty array
// (count below 1 or no rectangles) is an empty list.
SInt16 LongRectArray2LongRectList(const LONGRECT* rects, SInt16 count, LongRectNode** list);
// A new pointer block with the rectangles in list order (the caller
// disposes of it); the count, or 0 with no block for an empty list or when
// memory runs out.
SInt16 LongRectList2LongRectArray(const LongRectNode* list, LONGRECT** array);
void DestroyLongRectList(LongRectNode* list);
// Afterwards no two rectangles overlap and together they cover what they
// covered before. When memory for a piece runs out the overlapping
// rectangle is left whole: the area is covered twice, never lost. 0.
SInt16 DisjointLongRectList(LongRectNode** list);
// Carves the unclaimed part of the list along the job's scan frame and
// moves the parts inside it behind the marker, tied to the job; the marker
// follows the last claimed node. A node whose outside pieces cannot be
// allocated stays unclaimed.
void CheckJobWithLongRectList(UISB** job, LongRectNode** list, LongRectNode** claimMarker);
// Merges neighbouring rectangles of one job that share a whole edge.
void CleanUpLongRectList(LongRectNode** list, LongRectNode** claimMarker);
// True when the job's preview area must be recomputed whole: its density
// range asks for recomputation, its automatic functions need computing, or
// it is an indexed job with a piece in the list.
Boolean IsAnyAutoUpdateNeeded(UInt32 jobID, UISB** job, const LongRectNode* list);
// Puts the whole frame of every job that IsAnyAutoUpdateNeeded into the
// list (the current job first), replacing the job's own pieces. 1 when a
// job was added, 0 when none or without a preview image, memFullErr when memory
// runs out (the list keeps what it had).
SInt16 WMPW_FixRectListForAutoFunctions(LongRectNode** list);
