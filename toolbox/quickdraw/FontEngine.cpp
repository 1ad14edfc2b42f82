// SPDX-License-Identifier: GPL-3.0-or-later
// FreeType faces and the glyph cache. Faces come from the pinned folder
// (TBSetFontFolder or SUITE_FONT_DIR) when one is set, so pictures are the
// same on every machine, else from fontconfig. Italic is the upright face
// slanted; Mac Roman characters map to Unicode before look-up.

#include "FontEngine.h"
#include "QDState.h"

#include <toolbox/Files.h>
#include <toolbox/TerminalText.h>
#include <toolbox/UTF8.h>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

namespace qd {

namespace {

// Regular and bold of the proportional and the monospaced family.
enum FaceIndex { kSans, kSansBold, kMono, kMonoBold, kFaceCount };

constexpr const char* kFileNames[kFaceCount] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
                                                "DejaVuSansMono-Bold.ttf"};
constexpr const char* kPatterns[kFaceCount] = {"DejaVu Sans:style=Book", "DejaVu Sans:style=Bold",
                                               "DejaVu Sans Mono:style=Book", "DejaVu Sans Mono:style=Bold"};

using GlyphKey = std::tuple<int, int, bool, UInt8>;  // face, size, slanted, character

struct Engine {
  std::mutex lock;
  FT_Library library = nullptr;
  std::array<FT_Face, kFaceCount> faces{};
  std::array<bool, kFaceCount> tried{};
  std::string folder;
  bool folderSet = false;
  std::map<GlyphKey, Glyph> glyphs;
  std::map<std::pair<int, int>, FaceMetrics> metrics;

  ~Engine() { Clear(); if (library) FT_Done_FreeType(library); }
  void Clear() {
    for (FT_Face& f : faces) {
      if (f) FT_Done_Face(f);
      f = nullptr;
    }
    tried.fill(false);
    glyphs.clear();
    metrics.clear();
  }
};

Engine& E() {
  static Engine engine;
  return engine;
}

std::string FontconfigFile(const char* pattern) {
  std::string path;
  if (!FcInit()) return path;
  // Fontconfig's caches go at exit rather than stay behind as leaks.
  static const bool releasedAtExit = (std::atexit(FcFini), true);
  (void)releasedAtExit;
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!p) return path;
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, p, &result)) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) path = reinterpret_cast<char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(p);
  return path;
}

// Said once a process on standard error when the regular face every other
// falls back to is not DejaVu Sans: the windows' text then takes another
// face's room, or without any font is not drawn at all.
void SayMissingFont(FT_Face regular) {
  static std::once_flag said;
  std::call_once(said, [regular] {
    if (regular)
      std::fprintf(stderr, "The DejaVu Sans font is missing: text is drawn in %s instead "
                           "(the fonts-dejavu-core package installs it)\n",
                   Printable(regular->family_name ? regular->family_name : "").c_str());
    else
      std::fprintf(stderr, "The DejaVu Sans font is missing and no other font was found: no text is drawn "
                           "(the fonts-dejavu-core package installs it)\n");
  });
}

// The face, loaded on first use; null when no file can be opened. A missing
// bold face falls back to the regular one, the monospaced family to Sans.
FT_Face Face(Engine& e, int index) {
  if (!e.tried[index]) {
    e.tried[index] = true;
    if (!e.library && FT_Init_FreeType(&e.library) != 0) return nullptr;
    if (!e.folderSet) {
      const char* env = std::getenv("SUITE_FONT_DIR");
      e.folder = env ? env : "";
      e.folderSet = true;
    }
    const std::string path = e.folder.empty() ? FontconfigFile(kPatterns[index]) : e.folder + "/" + kFileNames[index];
    if (path.empty() || FT_New_Face(e.library, path.c_str(), 0, &e.faces[index]) != 0) e.faces[index] = nullptr;
    const FT_Face f = e.faces[index];
    if (index == kSans && (!f || !f->family_name || std::strcmp(f->family_name, "DejaVu Sans") != 0))
      SayMissingFont(f);
  }
  if (e.faces[index]) return e.faces[index];
  if (index == kSansBold || index == kMono) return Face(e, kSans);
  if (index == kMonoBold) return Face(e, kMono);
  return nullptr;
}

int FaceIndexOf(const FontRequest& r) {
  const bool mono = r.font == monaco || r.font == courier;
  const bool heavy = r.face & bold;
  return mono ? (heavy ? kMonoBold : kMono) : (heavy ? kSansBold : kSans);
}

// Mac Roman to Unicode, one table for all 256 characters.
char32_t Unicode(UInt8 ch) {
  static const std::array<char32_t, 256> table = [] {
    std::array<char32_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
      const unsigned char byte = UInt8(c);
      const std::string utf8 = TBMacRomanToUTF8(&byte, 1);
      std::size_t i = 0;
      char32_t u = 0;
      t[std::size_t(c)] = !utf8.empty() && unicode::NextUTF8(utf8, &i, &u) ? u : U'?';
    }
    return t;
  }();
  return table[ch];
}

int Ceil26(FT_Pos v) { return int((v + 63) >> 6); }

// The face at the request's size; null when none can be loaded.
FT_Face Sized(Engine& e, const FontRequest& r) {
  FT_Face f = Face(e, FaceIndexOf(r));
  if (f && FT_Set_Pixel_Sizes(f, 0, FT_UInt(r.size)) != 0) return nullptr;
  return f;
}

}  // namespace

FontRequest RequestOf(CGrafPtr port) {
  FontRequest r;
  r.font = port->txFont;
  r.size = port->txSize > 0 ? std::min<int>(port->txSize, 512) : 12;
  r.face = port->txFace;
  return r;
}

FaceMetrics MetricsOf(const FontRequest& r) {
  Engine& e = E();
  std::lock_guard<std::mutex> guard(e.lock);
  const auto key = std::make_pair(FaceIndexOf(r), r.size);
  if (auto it = e.metrics.find(key); it != e.metrics.end()) return it->second;
  FaceMetrics m;
  if (FT_Face f = Sized(e, r)) {
    const FT_Size_Metrics& s = f->size->metrics;
    m.ascent = Ceil26(s.ascender);
    m.descent = Ceil26(-s.descender);
    m.leading = std::max(0, Ceil26(s.height) - m.ascent - m.descent);
    m.widMax = Ceil26(s.max_advance);
    const long scale = s.y_scale;  // 16.16: font units to 26.6 pixels
    m.underlinePosition = std::max(1, int((-FT_MulFix(f->underline_position, scale) + 32) >> 6));
    m.underlineThickness = std::max(1, int((FT_MulFix(f->underline_thickness, scale) + 32) >> 6));
  } else {
    // No font at all: empty ink with plausible spacing.
    m.ascent = r.size * 3 / 4 + 1;
    m.descent = r.size / 4 + 1;
    m.widMax = r.size;
  }
  e.metrics.emplace(key, m);
  return m;
}

const Glyph& GlyphOf(const FontRequest& r, UInt8 ch) {
  Engine& e = E();
  std::lock_guard<std::mutex> guard(e.lock);
  const bool slanted = r.face & italic;
  const GlyphKey key{FaceIndexOf(r), r.size, slanted, ch};
  if (auto it = e.glyphs.find(key); it != e.glyphs.end()) return it->second;
  Glyph g;
  FT_Face f = Sized(e, r);
  if (!f) {
    g.advance = r.size / 2;
  } else if (ch >= 0x20 && ch != 0x7F) {  // control characters draw nothing and take no room
    // A slant of about 12 degrees for italic; none otherwise.
    FT_Matrix shear{0x10000, slanted ? 0x3800 : 0, 0, 0x10000};
    FT_Set_Transform(f, &shear, nullptr);
    FT_UInt index = FT_Get_Char_Index(f, FT_ULong(Unicode(ch)));
    if (FT_Load_Glyph(f, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0 &&
        FT_Render_Glyph(f->glyph, FT_RENDER_MODE_LIGHT) == 0) {
      const FT_GlyphSlot slot = f->glyph;
      const FT_Bitmap& bm = slot->bitmap;
      g.left = slot->bitmap_left;
      g.top = slot->bitmap_top;
      g.width = int(bm.width);
      g.height = int(bm.rows);
      g.advance = int((slot->advance.x + 32) >> 6);
      g.coverage.resize(std::size_t(g.width) * std::size_t(g.height));
      for (int y = 0; y < g.height; ++y) {
        const unsigned char* row = bm.buffer + long(y) * bm.pitch;
        std::copy(row, row + g.width, g.coverage.begin() + long(y) * g.width);
      }
    }
    FT_Set_Transform(f, nullptr, nullptr);
  }
  return e.glyphs.emplace(key, std::move(g)).first->second;
}

}  // namespace qd

void TBSetFontFolder(const char* folder) {
  qd::Engine& e = qd::E();
  std::lock_guard<std::mutex> guard(e.lock);
  e.Clear();
  e.folder = folder ? folder : "";
  e.folderSet = true;
}
