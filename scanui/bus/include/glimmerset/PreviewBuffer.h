// SPDX-License-Identifier: GPL-3.0-or-later
// The preview buffers: one buffer list holding the unprocessed preview
// image ('r8  ', three bytes a pixel in RGB order as the overview or
// prescan read it, turned and mirrored as the preview image's flags say)
// and the display buffer ('d2  ', four bytes a pixel, 0RGB: each job's
// frame area with that job's settings applied, the bed outside the frames
// as scanned). Between the two, a job's colour restoration writes the
// restored image ('r8r ', laid out as the preview image) that its tone
// then reads. Jobs on the LCH tool set are shown through their Lab and LCH
// images ('r8lb', 'r8lh', three bytes a pixel). All are laid out alike: same width, height and pixel
// positions, so a rectangle of one is the same rectangle of the others.
//
// The list is also the preview scenario's buffer reference
// (BaseGetPreviewBufRef), which is how the pipeline's preview sequences and
// the preview files find it.
#pragma once

#include <servicore/BufferManager.h>

#include <pixelmill/ImageBuf.h>
#include <toolbox/MacTypes.h>

constexpr BufferType kPreviewImageBuffer = FourCC("r8  ");
constexpr BufferType kPreviewDisplayBuffer = FourCC("d2  ");
constexpr BufferType kPreviewRestoredBuffer = FourCC("r8r ");
constexpr BufferType kPreviewLabBuffer = FourCC("r8lb");
constexpr BufferType kPreviewLchBuffer = FourCC("r8lh");

// Allocates the buffers for images of up to `pixels` pixels (at least one
// row of 16 pixels) and registers the list as the preview scenario's buffer
// reference. 1, or memFullErr when memory runs out (nothing is kept then). Buffers
// allocated before are freed first.
SInt16 PRVMAllocatePreviewBuffers(SInt64 pixels);
// Frees the buffers and clears the scenario's reference.
void PRVMFreePreviewBuffers();
// The list (0 before PRVMAllocatePreviewBuffers).
BufferListRef PRVMGetPreviewBuffers();
// Bytes of the preview image buffer divided by its three bytes a pixel: the
// most pixels a preview image may have. 0 without buffers.
Size PRVMGetChunkSize();

// Locks one of the buffers and describes the image it holds in `image`
// (width, height, row bytes, depth 24, the buffer's format: 0rgb for the
// display buffer, crgb, Lab or LCH for the others; plane 0 at its first
// row). 1, or 0
// with nothing locked when there is no such buffer or it holds no image
// yet. Every successful lock is undone by PRVMUnlockPreviewBuffer.
SInt16 PRVMLockPreviewBuffer(BufferType type, IMAGEBUF* image);
void PRVMUnlockPreviewBuffer(BufferType type);

// Records the layout of the image now in the image buffer (after a run that
// filled it or changed its size) and lays the display buffer out alike.
// imageRowBytes: the length of the image buffer's rows as the run that
// fills it lays them out (0: rows of whole pixels padded to 4 bytes).
// A layout of another width, height or row length leaves the image buffer
// blank for the material (PRVMBlankPreviewImage) rather than showing the
// old bytes at the new rows. 1, or 0 without buffers or when the image does
// not fit them.
SInt16 PRVMSetPreviewLayout(SInt32 width, SInt32 height, SInt16 resolution, SInt32 imageRowBytes = 0);
// Blanks the whole image buffer as laid out, padding included: white, or
// black for negative film (material 2).
void PRVMBlankPreviewImage(SInt16 material);
// The length of the image buffer's rows as laid out now (0 without buffers),
// for a layout laid again over the image the buffer holds.
SInt32 PRVMImageRowBytes();
