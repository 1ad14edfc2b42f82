// SPDX-License-Identifier: GPL-3.0-or-later
// The scrap: one datum per flavour, kept in the process; the text flavour is
// the desktop's clipboard while the desktop display is open.
#include "DisplayInternals.h"
#include "ScrapInternals.h"

#include <toolbox/Scrap.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

namespace {

// Keeps one process-wide scrap: a map from flavour to bytes and a generation number that callers
// hold as an opaque reference. Putting and reading first compare the caller's reference with the
// current number, so a clear makes older references fail. Text is also handed to the display's
// clipboard, and reads ask that clipboard before falling back to the map.
struct ScrapState {
  std::uintptr_t generation = 1;  // the current scrap's reference
  std::map<ScrapFlavorType, std::string> flavors;
};

ScrapState& S() {
  static ScrapState s;
  return s;
}

// The number itself is cast to a pointer and must not be dereferenced. Counting starts at 1, so
// the first reference differs from null.
ScrapRef CurrentRef() { return reinterpret_cast<ScrapRef>(S().generation); }

OSStatus CheckRef(ScrapRef scrap) {
  if (!scrap) return paramErr;
  return scrap == CurrentRef() ? OSStatus(noErr) : OSStatus(badScrapRefErr);
}

// The datum of a flavour: false when the scrap has none.
bool Read(ScrapFlavorType type, std::string* bytes) {
  // Once the clipboard answers, its answer is final: an empty one means no text, even if the map
  // still holds some.
  if (type == kScrapFlavorTypeText && display::GetClipboardText(bytes)) return !bytes->empty();
  auto it = S().flavors.find(type);
  if (it == S().flavors.end()) return false;
  *bytes = it->second;
  return true;
}

}  // namespace

namespace scrap {

void Reset() {
  ++S().generation;
  S().flavors.clear();
}

}  // namespace scrap

OSStatus GetCurrentScrap(ScrapRef* scrap) {
  if (!scrap) return paramErr;
  *scrap = CurrentRef();
  return noErr;
}

OSStatus ClearCurrentScrap() {
  scrap::Reset();
  display::SetClipboardText(std::string());
  return noErr;
}

OSStatus PutScrapFlavor(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags, Size flavorSize,
                        const void* flavorData) {
  if (OSStatus err = CheckRef(scrap)) return err;
  if (flavorSize < 0) return illegalScrapFlavorSizeErr;
  if (flavorSize > 0 && !flavorData) return nilScrapFlavorDataErr;
  auto& flavors = S().flavors;
  if (flavors.count(flavorType)) return duplicateScrapFlavorErr;
  // Null data gets this far only with size 0, and gives an empty datum.
  std::string bytes(static_cast<const char*>(flavorData), flavorData ? std::size_t(flavorSize) : 0);
  if (flavorType == kScrapFlavorTypeText) display::SetClipboardText(bytes);
  flavors.emplace(flavorType, std::move(bytes));
  return noErr;
}

OSStatus GetScrapFlavorSize(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount) {
  if (OSStatus err = CheckRef(scrap)) return err;
  if (!byteCount) return paramErr;
  std::string bytes;
  if (!Read(flavorType, &bytes)) return noTypeErr;
  *byteCount = Size(bytes.size());
  return noErr;
}

OSStatus GetScrapFlavorData(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount, void* destination) {
  if (OSStatus err = CheckRef(scrap)) return err;
  if (!byteCount || *byteCount < 0 || (*byteCount > 0 && !destination)) return paramErr;
  std::string bytes;
  if (!Read(flavorType, &bytes)) return noTypeErr;
  // With "1200" stored and room for 2, n is 2 and the caller gets "12". At 0 the copy is skipped,
  // since destination may be null.
  const std::size_t n = std::min(std::size_t(*byteCount), bytes.size());
  if (n) std::memcpy(destination, bytes.data(), n);
  *byteCount = Size(n);
  return noErr;
}

bool TBGetScrapText(std::string* text) {
  return text && Read(kScrapFlavorTypeText, text);
}

OSStatus TBPutScrapText(const std::string& text) {
  // The clear must come first: it changes the reference taken below and removes any text that
  // would make the put a duplicate.
  ClearCurrentScrap();
  return PutScrapFlavor(CurrentRef(), kScrapFlavorTypeText, kScrapFlavorMaskNone, Size(text.size()), text.data());
}
