// SPDX-License-Identifier: GPL-3.0-or-later
// Smart scratch storage (SSM): stores where a module parks a rectangle of
// image rows between two continue steps (the overlap rows of filters and
// descreening), and the clean-up of old scratch files. Stores always live in
// memory and belong to the module that made them.
//
// In a store's rectangles (pixels, right and bottom exclusive) bufferRect
// lies in the caller's buffer and storeRect in the store, for writing and
// reading alike. The caller's buffer must have the store's depth and format.
#pragma once

#include <servicore/UIPB.h>

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>
#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

// Scratch files: creator 'zrQ5', type 'trsh', directly in the scratch folder
// chosen in the preferences.
enum : OSType { kScratchFileCreator = FourCC("zrQ5"), kScratchFileType = FourCC("trsh") };

class SaveBase {
 public:
  SaveBase() = default;
  virtual ~SaveBase() = default;
  SaveBase(const SaveBase&) = delete;
  SaveBase& operator=(const SaveBase&) = delete;

  // Prepares the store for an image of that depth, format and size; the
  // base does nothing. 1, or memFullErr when memory is short.
  virtual SInt16 init(SInt16 depth, SInt16 format, long width, long height, long extra);
  virtual SInt16 init(SInt16 depth, SInt16 format, long width, long height, long extra, FSSpec* folder);
  virtual SInt16 term();
  // Copies bufferRect of the caller's buffer to storeRect's top-left.
  virtual SInt16 write(IMAGEBUF* buffer, LONGRECT* bufferRect, LONGRECT* storeRect);
  // Copies storeRect of the store to bufferRect's top-left.
  virtual SInt16 read(IMAGEBUF* buffer, LONGRECT* bufferRect, LONGRECT* storeRect);

  // The scratch folder of the given block, or of the shared one when null.
  static void getScratchFolder(const UIPB* uipb, FSSpec* folder);
  // Deletes every scratch file of the shared block's scratch folder
  // (sub-folders are not searched; undeletable files are passed over).
  static SInt16 deleteScratchFiles();
};

// The memory store: one image buffer with plain planes, row bytes aligned
// to 4; three planes for 24-bit planar RGB.
class SaveMem : public SaveBase {
 public:
  ~SaveMem() override;
  using SaveBase::init;
  SInt16 init(SInt16 depth, SInt16 format, long width, long height, long extra) override;
  SInt16 term() override;
  SInt16 write(IMAGEBUF* buffer, LONGRECT* bufferRect, LONGRECT* storeRect) override;
  SInt16 read(IMAGEBUF* buffer, LONGRECT* bufferRect, LONGRECT* storeRect) override;

  const IMAGEBUF& image() const { return fImage; }

 private:
  IMAGEBUF fImage{};
};

// Kind 1 asks for a memory store, any other for the automatic choice (also
// memory). Null when memory is short or the size is unusable.
SaveBase* SSM_NewSmartSave(SInt16 kind, SInt16 depth, SInt16 format, long width, long height, long extra);
SaveBase* NewSaveMem(SInt16 depth, SInt16 format, long width, long height, long extra);
SaveBase* NewSaveAuto(SInt16 depth, SInt16 format, long width, long height, long extra);
// Terms and frees the store and empties the variable; nothing for null.
void SSM_DisposeSmartSave(SaveBase** store);

// Fills the record and allocates plane 0 (and planes 1 and 2 for 24-bit
// planar) of row bytes x height bytes; a negative rowBytes is an alignment
// request resolved from the width. 1, memFullErr with no plane kept when memory is
// short or the size is unusable, 0 for a null record.
SInt16 newImageBuf(IMAGEBUF* buffer, SInt16 depth, SInt16 format, long rowBytes, long width, long height);
void disposImageBuf(IMAGEBUF* buffer);
