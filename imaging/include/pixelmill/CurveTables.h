// SPDX-License-Identifier: GPL-3.0-or-later
// Curve points to tables: turns a tone curve given as a short list of
// control points into lookup-table channels, through a natural cubic spline
// (smooth curves) or straight segments. The spline pieces are exported so
// the curve editors draw the very curve the tables hold.
#pragma once

#include <pixelmill/Lut.h>
#include <toolbox/MacTypes.h>

// One curve point, both levels on the 0 to 65535 scale whatever the table
// depth. Output comes first.
struct UPOINT {
  UInt16 output;
  UInt16 input;
};

// A point list rises strictly in input and ends at the first point whose
// successor does not rise (that successor is read, not used), or after 32
// points, whichever comes first: nothing past the 32nd point is read. A list
// whose first input is not 0 stands for the identity, and so does one that
// lies on the diagonal. Past the last point of a list that ends below
// input 65535 a table holds that point's level.
constexpr int kMaxCurvePoints = 32;

// Curve modes: 1 draws the spline, any other value straight segments. The
// curve editors pass their curve method, where 2 means straight segments
// (and get2ndDy then computes the interval widths only).
enum : SInt16 { kCurveSmooth = 1, kCurveStraight = 2 };

// Tables for the channels whose flag bit (1, 2, 4, 8) is set and whose table
// exists; a list may be null when its channel is not built. Tables with
// 8-bit outputs (256 entries, or outBytes 1) hold 0 to 255 whatever their
// entry count. 1 when every requested channel was built; 0, with nothing
// written, for a null record, an entry count other than 256, 1024, 4096,
// 16384 or 65536, or a requested channel without a list.
//
// Curve entries from 1 on reach at most one level below the scale's maximum
// (254 for 8-bit outputs); only identity lists reach the maximum itself.
SInt32 IP2_IPPts2Lut(SInt16 mode, SInt16 flags, const UPOINT* list1, const UPOINT* list2,
                     const UPOINT* list3, const UPOINT* list4, LUT* lut);
// IP2_IPPts2Lut for channels 1 to 3 (flag bit 8 cleared).
SInt32 IPPts2Lut(SInt16 mode, SInt16 flags, const UPOINT* list1, const UPOINT* list2,
                 const UPOINT* list3, LUT* lut);

// One channel table from a list: the identity when linear_array says so,
// otherwise the spline is solved and the table filled. The 8 member writes
// bytes for any of the five entry counts; the 10, 12, 14 and 16 members
// write 16-bit words and take only their own count (1024 ... 65536).
// 1, or 0 (nothing written) for a null list or table or another count.
SInt32 Pts2CurveLut8Do2nd(SInt32 entries, SInt16 mode, const UPOINT* list, void* table);
SInt32 Pts2CurveLut10Do2nd(SInt32 entries, SInt16 mode, const UPOINT* list, void* table);
SInt32 Pts2CurveLut12Do2nd(SInt32 entries, SInt16 mode, const UPOINT* list, void* table);
SInt32 Pts2CurveLut14Do2nd(SInt32 entries, SInt16 mode, const UPOINT* list, void* table);
SInt32 Pts2CurveLut16Do2nd(SInt32 entries, SInt16 mode, const UPOINT* list, void* table);

// Fills one channel table from prepared spline arrays of n + 1 points
// (x, y and M) and n intervals (h), n at most 31; positions past x[n] hold
// y[n]. Same results and refusals as the Do2nd members, and 0 for a null
// array or n outside 0 to 31.
SInt32 Pts2CurveLut8(SInt32 entries, SInt16 mode, const double* x, const double* y, const double* h,
                     const double* M, SInt16 n, void* table);
SInt32 Pts2CurveLut10(SInt32 entries, SInt16 mode, const double* x, const double* y,
                      const double* h, const double* M, SInt16 n, void* table);
SInt32 Pts2CurveLut12(SInt32 entries, SInt16 mode, const double* x, const double* y,
                      const double* h, const double* M, SInt16 n, void* table);
SInt32 Pts2CurveLut14(SInt32 entries, SInt16 mode, const double* x, const double* y,
                      const double* h, const double* M, SInt16 n, void* table);
SInt32 Pts2CurveLut16(SInt32 entries, SInt16 mode, const double* x, const double* y,
                      const double* h, const double* M, SInt16 n, void* table);

// 1 when the list is the identity (on the diagonal, or not starting at
// input 0; also for null), 0 when it is a real curve.
SInt16 linear_array(const UPOINT* list);

// Natural cubic spline through n + 1 points (x, y): writes the n interval
// widths h and, unless mode is 2, the n + 1 second derivatives M. Does
// nothing for n outside 0 to 31.
void get2ndDy(SInt16 mode, const double* x, const double* y, double* h, double* M, SInt16 n);

// The spline's departure from the straight segment of interval i at
// position t (0 to 1) within it; y is not used.
double getBezierValue(SInt16 i, double t, const double* y, const double* h, const double* M);
