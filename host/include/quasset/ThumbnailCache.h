// SPDX-License-Identifier: GPL-3.0-or-later
// A written file's thumbnail in the user's thumbnail cache, as the
// freedesktop thumbnail convention has it: a PNG of at most 128 x 128
// pixels in $XDG_CACHE_HOME/thumbnails/normal (else ~/.cache/...), named by
// the MD5 of the file's URI, carrying Thumb::URI and Thumb::MTime, written
// to a temporary beside it and renamed into place.
#pragma once

#include <pixelmill/ImageBuf.h>

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

#include <string>

// The file URI of an absolute path (bytes outside the unreserved set and
// '/' percent-encoded).
std::string ThumbnailURI(const std::string& path);
// The cache file of that URI.
std::string ThumbnailCachePath(const std::string& uri);
// Stores a 0rgb thumbnail of the file; noErr, or the error that left no
// thumbnail (nothing half-written stays).
OSErr WriteCachedThumbnail(const FSSpec* file, const IMAGEBUF* thumbnail);
