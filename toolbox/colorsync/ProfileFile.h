// SPDX-License-Identifier: GPL-3.0-or-later
// A profile file read into memory and checked: the decoded header, the tag
// directory, and the texts of text tags. Shared by the ColorSync calls and
// the colour-management system.
#pragma once

#include <toolbox/ColorSync.h>

#include <memory>
#include <string>
#include <vector>

namespace colorsync {

struct ProfileFile {
  struct Tag {
    OSType signature;
    UInt32 offset;  // from the start of the file; offset + size lies inside it
    UInt32 size;
  };

  FSSpec spec;
  std::vector<unsigned char> bytes;  // the profile's declared size
  CM2Header header;
  std::vector<Tag> tags;

  const Tag* FindTag(OSType signature) const;
};

// Reads the file spec names. fnfErr (or the File Manager's code) when it
// cannot be read; cmProfileError when it is not a sound profile.
OSErr ReadProfileFile(const FSSpec& spec, std::shared_ptr<const ProfileFile>* profile);

enum class TagText { kFound, kMissing, kNotText };

// The text of a 'text', 'desc' or 'mluc' tag in the system's 8-bit text
// (Unicode text through UTF-8, characters it lacks as '?'), and its type.
TagText ReadTagText(const ProfileFile& profile, OSType signature, std::string* text, OSType* type);

}  // namespace colorsync
