// SPDX-License-Identifier: GPL-3.0-or-later
// The two records the film-table editor's parts pass between them: the
// screen data (the working film table and its four point lists) and the save
// record (what the save dialog stores and what it stored).
#pragma once

#include <pixelmill/CurveTables.h>
#include <pixelmill/FilmTables.h>
#include <toolbox/MacTypes.h>

// The channel being edited: none (the overview), the master (the
// point-by-point mean of the three colours) or one colour.
enum : SInt16 { kFTChannelNone = -1, kFTChannelMaster = 0, kFTChannelRed, kFTChannelGreen, kFTChannelBlue };

// The curve tools, as item offsets of the curve screen.
enum : SInt16 { kFTToolHandle = 10, kFTToolZoom = 11, kFTToolPan = 12 };

// The screen data, allocated cleared. Points past the film table's point
// count stay {0, 0}.
struct FTB_CurveData {
  SInt16 channel;  // kFTChannel..., -1 after set-up
  SInt16 depth;    // preview bit depth, 8 to 16
  UPOINT master[kMaxCurvePoints];
  UPOINT red[kMaxCurvePoints];
  UPOINT green[kMaxCurvePoints];
  UPOINT blue[kMaxCurvePoints];
  UPOINT fifth[kMaxCurvePoints];  // unused by the editor
  SInt16 tool;                    // kFTTool..., kFTToolHandle after set-up
  Handle filmTable;               // the working film table, owned by the editor
};

// The save record, cleared at each opening of the editor.
struct ST_FilmTableDlgSavePara {
  FTB_CurveData* curves;    // whose film table and colour lists a save stores
  SInt16 saved;             // 1 after the save dialog stored a film table
  FILM_PROFILE_INFO profile;  // the stored table's profile record
};

// The point list of a channel of the record; null for another channel.
inline UPOINT* ChannelPoints(FTB_CurveData& data, SInt16 channel) {
  switch (channel) {
    case kFTChannelMaster: return data.master;
    case kFTChannelRed: return data.red;
    case kFTChannelGreen: return data.green;
    case kFTChannelBlue: return data.blue;
    default: return nullptr;
  }
}
