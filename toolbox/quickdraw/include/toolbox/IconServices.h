// SPDX-License-Identifier: GPL-3.0-or-later
// Icon Services: icons registered by creator and type from icon family
// files, looked up by the same pair, counted by their holders and drawn at
// any size into the current port.
//
// An IconRef is an object of this manager holding an icon family ('icns',
// Icons.h). Registration holds one reference and hands the caller another;
// GetIconRef and AcquireIconRef add one, ReleaseIconRef and UnregisterIconRef
// drop one, and the icon is freed with its last. Every call checks the
// reference and refuses an unknown or freed one (invalidIconRefErr).
//
// Drawn elements: the PNG elements ('icp4' 16, 'icp5' and 'ic11' 32, 'icp6'
// and 'ic12' 64, 'ic07' 128, 'ic08' and 'ic13' 256, 'ic09' and 'ic14' 512,
// 'ic10' 1024 pixels) and the 32-bit elements with their 8-bit masks
// ('is32'/'s8mk' 16, 'il32'/'l8mk' 32, 'ih32'/'h8mk' 48, 'it32'/'t8mk' 128),
// run-length packed or plain. Other elements are kept and not drawn.
//
// All calls belong to the main thread.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/Folders.h>  // kOnSystemDisk
#include <toolbox/Icons.h>

struct OpaqueIconRef;
using IconRef = OpaqueIconRef*;

enum : OSErr { invalidIconRefErr = -2580 };

using IconAlignmentType = SInt16;
enum : IconAlignmentType { kAlignNone = 0, kAlignAbsoluteCenter = 0 };
using IconTransformType = SInt16;
enum : IconTransformType { kTransformNone = 0, kTransformDisabled = 1 };
using IconServicesUsageFlags = UInt32;
enum : IconServicesUsageFlags { kIconServicesNormalUsageFlag = 0 };

// Reads the file's icon family and registers it under creator and type,
// replacing the icon registered there before (whose holders keep it). The
// caller gets a reference of its own in *theIconRef (null on failure). The
// file's error (fnfErr...), or noSuchIconErr for a file that is no whole
// icon family, holds no element drawn here or is larger than 16 MB.
OSErr RegisterIconRefFromIconFile(OSType creator, OSType iconType, const FSSpec* iconFile, IconRef* theIconRef);
// Drops the registration's reference; noSuchIconErr when nothing is
// registered under the pair.
OSErr UnregisterIconRef(OSType creator, OSType iconType);
// A new reference to the icon registered under the pair (vRefNum is not
// looked at: icons are registered for the whole system); noSuchIconErr and
// a null reference when none is.
OSErr GetIconRef(SInt16 vRefNum, OSType creator, OSType iconType, IconRef* theIconRef);
OSErr AcquireIconRef(IconRef theIconRef);
OSErr ReleaseIconRef(IconRef theIconRef);
// The number of references held.
OSErr GetIconRefOwners(IconRef theIconRef, UInt16* owners);
bool IsValidIconRef(IconRef theIconRef);

// Draws the icon at the largest square that fits theRect, centred in it
// (every alignment centres; flags are not looked at), from the smallest
// element at least that size, else the largest. kTransformDisabled draws it
// faded towards a light grey, the look of an inactive control; other
// transforms draw as none. paramErr without a
// rectangle, noSuchIconErr when no element decodes.
OSErr PlotIconRef(const Rect* theRect, IconAlignmentType align, IconTransformType transform,
                  IconServicesUsageFlags theIconServicesUsageFlags, IconRef theIconRef);
