// SPDX-License-Identifier: GPL-3.0-or-later
// Apple-event data: the first byte picks the descriptor type the rest is
// said to hold; the descriptor is read as a list, coerced to every type the
// coercions know and carried as an open-documents event's direct object.

#include <toolbox/AppleEvents.h>

#include <iterator>

#include "FuzzSupport.h"

namespace {

constexpr DescType kTypes[] = {typeAlias,       typeFSS,          typeFSRef, typeAEList,        typeAERecord,
                               typeAppleEvent,  typeLongInteger,  typeShortInteger, typeAppParameters, typeText,
                               typeKeyword,     typeProcessSerialNumber, typeApplSignature, typeNull};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::Scratch();
  const DescType type = kTypes[data[0] % std::size(kTypes)];
  AEDesc desc{};
  if (AECreateDesc(type, data + 1, Size(size - 1), &desc) != noErr) return 0;
  long count = 0;
  if (AECountItems(&desc, &count) == noErr)
    for (long i = 1; i <= count && i <= 16; ++i) {
      AEDesc item{};
      AEKeyword keyword = 0;
      if (AEGetNthDesc(&desc, i, typeWildCardAE, &keyword, &item) == noErr) AEDisposeDesc(&item);
    }
  for (DescType to : kTypes) {
    AEDesc coerced{};
    if (AECoerceDesc(&desc, to, &coerced) == noErr) AEDisposeDesc(&coerced);
  }
  AppleEvent event{};
  if (AECreateAppleEvent(kCoreEventClass, kAEOpenDocuments, nullptr, kAutoGenerateReturnID, kAnyTransactionID,
                         &event) == noErr) {
    AEPutParamDesc(&event, keyDirectObject, &desc);
    AEDesc parameters{};
    if (AECoerceDesc(&event, typeAppParameters, &parameters) == noErr) AEDisposeDesc(&parameters);
    AEDisposeDesc(&event);
  }
  AEDisposeDesc(&desc);
  return 0;
}
