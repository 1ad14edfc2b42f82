// SPDX-License-Identifier: GPL-3.0-or-later
// Apple events: descriptors over Memory Manager handles, lists and records,
// events with their attributes and parameters, sending and handling.
//
// Data of a list or record: items of key (4), type (4), size (4) and the
// bytes, big-endian. Data of an event: class (4), ID (4), return ID (2),
// transaction ID (4), the address's type (4), size (4) and bytes, then the
// parameters as record items.

#include "EventInternals.h"
#include "ProcessInternals.h"

#include <toolbox/AppleEvents.h>
#include <toolbox/Aliases.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/UITestDriver.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<UInt8>;

// One entry of a list, record or parameter list, unpacked. In items added through AEPutPtr the key
// is 0; in parameters it is the keyword they are looked up by. The bytes of a nested list are
// themselves a run of packed items.
struct Item {
  AEKeyword key;
  DescType type;
  Bytes bytes;
};

// The unpacked form of an event's data. Calls that read or change an event fill one with
// ReadEvent, and those that change it pack the whole back with WriteEvent, so no offsets into the
// handle are kept between calls.
struct EventParts {
  AEEventClass eventClass = 0;
  AEEventID eventID = 0;
  AEReturnID returnID = 0;
  AETransactionID transactionID = 0;
  DescType addressType = typeNull;
  Bytes address;
  std::vector<Item> params;
};

// Class and ID may each hold typeWildCardAE, which AEProcessAppleEvent takes as matching anything;
// installing and removing compare it as an ordinary value. The refCon is handed back to the proc
// unchanged.
struct Handler {
  AEEventClass eventClass;
  AEEventID eventID;
  AEEventHandlerUPP proc;
  long refCon;
};

struct AEState {
  std::vector<Handler> handlers;
  // Each entry owns its handle until AEProcessAppleEvent takes it out and disposes of it. New
  // entries go to the back and the search runs from the front, so events of equal class and ID are
  // handled in the order sent.
  std::deque<AppleEvent> pending;  // sent to this process, not yet handled
  AEReturnID nextReturnID = 1;
};

AEState& A() {
  static AEState s;
  return s;
}

// Returns a copy, not a view: a relocatable block can move when memory is allocated or resized,
// which would leave a pointer into it dangling. A null descriptor, a missing handle and an invalid
// handle all give empty bytes, just as an empty descriptor does.
Bytes DataOf(const AEDesc* d) {
  if (!d || !d->dataHandle || !IsHandleValid(d->dataHandle)) return {};
  const auto* p = reinterpret_cast<const UInt8*>(*d->dataHandle);
  return Bytes(p, p + GetHandleSize(d->dataHandle));
}

// Writes to out only once the handle exists. Callers set their result to a null descriptor first,
// so after memFullErr it still holds typeNull and no handle. On success the caller owns the new
// handle.
OSErr MakeDesc(DescType type, const Bytes& bytes, AEDesc* out) {
  Handle h = NewHandle(Size(bytes.size()));
  if (!h) return memFullErr;
  if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
  out->descriptorType = type;
  out->dataHandle = h;
  return noErr;
}

// Replaces the data in place, keeping the descriptor's type and handle. The handle is dereferenced
// only after the resize, since SetHandleSize may move the block.
OSErr Store(AEDesc* d, const Bytes& bytes) {
  SetHandleSize(d->dataHandle, Size(bytes.size()));
  if (MemError() != noErr) return MemError();
  if (!bytes.empty()) std::memcpy(*d->dataHandle, bytes.data(), bytes.size());
  return noErr;
}

void PutItem(Bytes* out, const Item& item) {
  UInt8 head[12];
  be::Put32(head, item.key);
  be::Put32(head + 4, item.type);
  be::Put32(head + 8, UInt32(item.bytes.size()));
  out->insert(out->end(), head, head + 12);
  out->insert(out->end(), item.bytes.begin(), item.bytes.end());
}

// Appends to items, so callers pass an empty vector; after false it may hold the items read before
// the damage. Zero bytes are a valid, empty list.
bool ReadItems(const UInt8* p, size_t n, std::vector<Item>* items) {
  size_t at = 0;
  while (at < n) {
    if (n - at < 12) return false;
    const UInt32 size = be::Get32(p + at + 8);
    // The size is compared with what is left, not added to the offset, so a huge value cannot wrap
    // around. With n = 20 and at = 0 the limit is 8: a size of 8 ends the data exactly, while 9
    // fails.
    if (size > n - at - 12) return false;
    items->push_back(Item{be::Get32(p + at), be::Get32(p + at + 4), Bytes(p + at + 12, p + at + 12 + size)});
    at += 12 + size;
  }
  return true;
}

// Expects fresh parts, because the parameters are appended. After false the parts may be half
// filled and must not be used.
bool ReadEvent(const AppleEvent* e, EventParts* parts) {
  if (!e || e->descriptorType != typeAppleEvent) return false;
  const Bytes data = DataOf(e);
  // The fixed fields take 4 + 4 + 2 + 4 + 4 + 4 = 22 bytes. The return ID is only two bytes long,
  // so the fields after it lie at 10, 14 and 18, not on multiples of four.
  if (data.size() < 22) return false;
  const UInt8* p = data.data();
  parts->eventClass = be::Get32(p);
  parts->eventID = be::Get32(p + 4);
  parts->returnID = AEReturnID(be::Get16(p + 8));
  parts->transactionID = AETransactionID(be::Get32(p + 10));
  parts->addressType = be::Get32(p + 14);
  const UInt32 addrSize = be::Get32(p + 18);
  // The check above guarantees that the subtraction cannot go below zero. In 50 bytes with an
  // 8-byte address, the parameters start at 30 and have 20 bytes, room for one item with 8 bytes
  // of data.
  if (addrSize > data.size() - 22) return false;
  parts->address.assign(p + 22, p + 22 + addrSize);
  return ReadItems(p + 22 + addrSize, data.size() - 22 - addrSize, &parts->params);
}

// The inverse of ReadEvent: both must agree on offsets and widths, so a change to one needs the
// same change in the other. The address goes in before the parameters because its length decides
// where they begin.
Bytes WriteEvent(const EventParts& parts) {
  Bytes out;
  out.reserve(22 + parts.address.size());
  out.resize(22);
  be::Put32(out.data(), parts.eventClass);
  be::Put32(out.data() + 4, parts.eventID);
  be::Put16(out.data() + 8, UInt16(parts.returnID));
  be::Put32(out.data() + 10, UInt32(parts.transactionID));
  be::Put32(out.data() + 14, parts.addressType);
  be::Put32(out.data() + 18, UInt32(parts.address.size()));
  out.insert(out.end(), parts.address.begin(), parts.address.end());
  for (const Item& i : parts.params) PutItem(&out, i);
  return out;
}

bool IsList(const AEDesc* d) { return d && (d->descriptorType == typeAEList || d->descriptorType == typeAERecord); }

// The FSSpec (native, as typeFSS data lies here) of an alias record's item;
// false when the record is damaged or the item cannot be found.
bool AliasToFSS(const Bytes& alias, Bytes* out) {
  // ResolveAlias takes a handle, so the bytes go into a temporary one. It is disposed of before
  // the error is looked at, which frees it on both paths.
  Handle h = nullptr;
  if (PtrToHand(alias.data(), &h, long(alias.size())) != noErr) return false;
  FSSpec spec{};
  const OSErr err = ResolveAlias(nullptr, reinterpret_cast<AliasHandle>(h), &spec, nullptr);
  DisposeHandle(h);
  if (err != noErr) return false;
  out->resize(sizeof spec);
  std::memcpy(out->data(), &spec, sizeof spec);
  return true;
}

// Bytes of an item as desiredType: the same bytes, a number converted, or
// an alias record resolved. Numbers lie in descriptors as their owner wrote
// them (native order).
OSErr Coerce(DescType type, const Bytes& in, DescType desired, DescType* outType, Bytes* out) {
  // The wildcard keeps the item's own type and reports it in outType, which is how a caller learns
  // what is stored.
  if (desired == typeWildCardAE || desired == type) {
    *outType = type;
    *out = in;
    return noErr;
  }
  if (type == typeAlias && desired == typeFSS) {
    if (!AliasToFSS(in, out)) return errAECoercionFail;
  } else if (type == typeShortInteger && desired == typeLongInteger && in.size() == 2) {
    // Goes through memcpy because the byte buffer need not be aligned for the number. Widening
    // keeps the sign: -2 as a short stays -2 as a long.
    SInt16 v;
    std::memcpy(&v, in.data(), 2);
    const SInt32 wide = v;
    out->resize(4);
    std::memcpy(out->data(), &wide, 4);
  } else if (type == typeLongInteger && desired == typeShortInteger && in.size() == 4) {
    SInt32 v;
    std::memcpy(&v, in.data(), 4);
    // Keeps the low 16 bits with no range check: 70000 becomes 70000 - 65536 = 4464.
    const SInt16 narrow = SInt16(v);
    out->resize(2);
    std::memcpy(out->data(), &narrow, 2);
  } else {
    // Also reached when the types are a known pair but the data is not the length its type calls
    // for, such as a typeShortInteger of 4 bytes.
    return errAECoercionFail;
  }
  *outType = desired;
  return noErr;
}

// Header fields have been turned into host numbers by ReadEvent; this lays them out in the native
// order that numbers have in descriptors.
template <typename T>
Bytes NativeBytes(T v) {
  Bytes b(sizeof v);
  std::memcpy(b.data(), &v, sizeof v);
  return b;
}

// The shared tail of the calls that read list items, parameters and attributes. Each output
// pointer may be null. The coercion runs first, so on failure none of the outputs is touched.
OSErr CopyOut(const Item& item, DescType desired, AEKeyword* key, DescType* typeCode, void* dataPtr, Size maximumSize,
              Size* actualSize) {
  DescType type = 0;
  Bytes bytes;
  if (OSErr err = Coerce(item.type, item.bytes, desired, &type, &bytes); err != noErr) return err;
  if (key) *key = item.key;
  if (typeCode) *typeCode = type;
  // Reports the full size after coercion, even when the buffer is smaller and the copy below is
  // cut short. With 10 bytes and a maximum of 4, the caller gets 4 bytes, an actual size of 10 and
  // noErr.
  if (actualSize) *actualSize = Size(bytes.size());
  if (dataPtr && maximumSize > 0 && !bytes.empty()) {
    std::memcpy(dataPtr, bytes.data(), std::min<size_t>(size_t(maximumSize), bytes.size()));
  }
  return noErr;
}

// The document of a list item of an open-documents event.
bool DocumentSpec(const Item& item, FSSpec* spec) {
  // The length is checked before the copy, since the type code alone does not prove that the bytes
  // fill an FSSpec.
  if (item.type == typeFSS && item.bytes.size() == sizeof(FSSpec)) {
    std::memcpy(spec, item.bytes.data(), sizeof(FSSpec));
    return true;
  }
  if (item.type == typeAlias) {
    Bytes bytes;
    if (!AliasToFSS(item.bytes, &bytes)) return false;
    std::memcpy(spec, bytes.data(), sizeof(FSSpec));
    return true;
  }
  if (item.type == typeFSRef && item.bytes.size() == sizeof(FSRef)) {
    FSRef ref;
    std::memcpy(&ref, item.bytes.data(), sizeof ref);
    // A mask of 0 asks for no catalog fields; only the FSSpec is wanted. The call's own result
    // decides whether the document counts as found.
    return FSGetCatalogInfo(&ref, 0, nullptr, nullptr, spec, nullptr) == noErr;
  }
  return false;
}

}  // namespace

// ---- Descriptors --------------------------------------------------------------------

OSErr AECreateDesc(DescType typeCode, const void* dataPtr, Size dataSize, AEDesc* result) {
  // A null dataPtr is allowed when the size is 0 and gives an empty descriptor. The result is
  // overwritten without being disposed of, so a descriptor it already owns must be released
  // beforehand.
  if (!result || dataSize < 0 || (dataSize && !dataPtr)) return paramErr;
  *result = AEDesc{typeNull, nullptr};
  const auto* p = static_cast<const UInt8*>(dataPtr);
  return MakeDesc(typeCode, Bytes(p, p + dataSize), result);
}

OSErr AEDisposeDesc(AEDesc* theAEDesc) {
  if (!theAEDesc) return paramErr;
  // The reset below makes a second call on the same descriptor find no handle. Other struct copies
  // of the descriptor still hold the old handle value.
  if (theAEDesc->dataHandle && IsHandleValid(theAEDesc->dataHandle)) DisposeHandle(theAEDesc->dataHandle);
  *theAEDesc = AEDesc{typeNull, nullptr};
  return noErr;
}

// Gives the copy a handle of its own, so each must be disposed of separately. The result is
// cleared before the source is read, so the two must be different descriptors.
OSErr AEDuplicateDesc(const AEDesc* theAEDesc, AEDesc* result) {
  if (!theAEDesc || !result) return paramErr;
  *result = AEDesc{typeNull, nullptr};
  // A source without a handle yields typeNull, whatever type it carries.
  if (!theAEDesc->dataHandle) return noErr;
  return MakeDesc(theAEDesc->descriptorType, DataOf(theAEDesc), result);
}

Size AEGetDescDataSize(const AEDesc* theAEDesc) { return Size(DataOf(theAEDesc).size()); }

// A negative maximum counts as 0. Longer data is cut to the maximum and still returns noErr;
// AEGetDescDataSize gives the full length.
OSErr AEGetDescData(const AEDesc* theAEDesc, void* dataPtr, Size maximumSize) {
  if (!theAEDesc || !dataPtr) return paramErr;
  const Bytes data = DataOf(theAEDesc);
  if (!data.empty()) {
    std::memcpy(dataPtr, data.data(), std::min<size_t>(size_t(std::max<Size>(maximumSize, 0)), data.size()));
  }
  return noErr;
}

// Turns an open-documents event into launch parameters, and sends other requests through Coerce.
// As the result is cleared first, it must not be the source descriptor itself.
OSErr AECoerceDesc(const AEDesc* theAEDesc, DescType toType, AEDesc* result) {
  if (!theAEDesc || !result) return paramErr;
  *result = AEDesc{typeNull, nullptr};
  if (toType == typeAppParameters && theAEDesc->descriptorType == typeAppleEvent) {
    EventParts parts;
    if (!ReadEvent(theAEDesc, &parts)) return errAECorruptData;
    if (parts.eventClass != kCoreEventClass || parts.eventID != kAEOpenDocuments) return errAECoercionFail;
    std::vector<FSSpec> docs;
    for (const Item& p : parts.params) {
      // Only a direct object stored as a list is looked at. An event without one produces a count
      // of 0 and no documents, not an error.
      if (p.key != keyDirectObject || p.type != typeAEList) continue;
      std::vector<Item> items;
      if (!ReadItems(p.bytes.data(), p.bytes.size(), &items)) return errAECorruptData;
      for (const Item& i : items) {
        FSSpec spec{};
        // One document that cannot be turned into an FSSpec fails the whole conversion, so the
        // caller never gets a shortened list.
        if (!DocumentSpec(i, &spec)) return errAECoercionFail;
        docs.push_back(spec);
      }
    }
    // A four-byte count, then fixed-size records: with two documents the second starts at 4 +
    // kFSSpecStoredSize.
    Bytes out(4 + docs.size() * kFSSpecStoredSize);
    be::Put32(out.data(), UInt32(docs.size()));
    for (size_t i = 0; i < docs.size(); ++i) TBStoreFSSpec(docs[i], out.data() + 4 + i * kFSSpecStoredSize);
    return MakeDesc(typeAppParameters, out, result);
  }
  DescType type = 0;
  Bytes bytes;
  if (OSErr err = Coerce(theAEDesc->descriptorType, DataOf(theAEDesc), toType, &type, &bytes); err != noErr) {
    return err;
  }
  return MakeDesc(type, bytes, result);
}

// ---- Lists -----------------------------------------------------------------------------

OSErr AECreateList(const void*, Size, Boolean isRecord, AEDescList* resultList) {
  if (!resultList) return paramErr;
  *resultList = AEDesc{typeNull, nullptr};
  return MakeDesc(isRecord ? typeAERecord : typeAEList, Bytes(), resultList);
}

OSErr AECountItems(const AEDescList* theAEDescList, long* theCount) {
  if (!IsList(theAEDescList) || !theCount) return errAEWrongDataType;
  const Bytes data = DataOf(theAEDescList);
  std::vector<Item> items;
  if (!ReadItems(data.data(), data.size(), &items)) return errAECorruptData;
  *theCount = long(items.size());
  return noErr;
}

// Unpacks the items, changes one and packs them all again, so every call costs time in proportion
// to the whole list.
OSErr AEPutPtr(AEDescList* theAEDescList, long index, DescType typeCode, const void* dataPtr, Size dataSize) {
  if (!IsList(theAEDescList) || dataSize < 0 || (dataSize && !dataPtr)) return errAEWrongDataType;
  const Bytes data = DataOf(theAEDescList);
  std::vector<Item> items;
  if (!ReadItems(data.data(), data.size(), &items)) return errAECorruptData;
  // With 3 items, index 0 and 4 append, 1 to 3 replace, and 5 or a negative index gives
  // errAEBadListItem.
  if (index < 0 || index > long(items.size()) + 1) return errAEBadListItem;
  const auto* p = static_cast<const UInt8*>(dataPtr);
  Item item{0, typeCode, Bytes(p, p + dataSize)};
  if (index == 0 || index == long(items.size()) + 1) {
    items.push_back(item);
  } else {
    items[size_t(index - 1)] = item;
  }
  Bytes out;
  for (const Item& i : items) PutItem(&out, i);
  return Store(theAEDescList, out);
}

// Copies the data, so the caller still owns theAEDesc. A list put in this way becomes one nested
// item whose bytes are its packed items.
OSErr AEPutDesc(AEDescList* theAEDescList, long index, const AEDesc* theAEDesc) {
  if (!theAEDesc) return paramErr;
  const Bytes data = DataOf(theAEDesc);
  return AEPutPtr(theAEDescList, index, theAEDesc->descriptorType, data.data(), Size(data.size()));
}

OSErr AEGetNthPtr(const AEDescList* theAEDescList, long index, DescType desiredType, AEKeyword* theAEKeyword,
                  DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize) {
  if (!IsList(theAEDescList)) return errAEWrongDataType;
  const Bytes data = DataOf(theAEDescList);
  std::vector<Item> items;
  if (!ReadItems(data.data(), data.size(), &items)) return errAECorruptData;
  // Counting starts at 1 here. Index 0, which appends in AEPutPtr, is an error when reading.
  if (index < 1 || index > long(items.size())) return errAEBadListItem;
  return CopyOut(items[size_t(index - 1)], desiredType, theAEKeyword, typeCode, dataPtr, maximumSize, actualSize);
}

OSErr AEGetNthDesc(const AEDescList* theAEDescList, long index, DescType desiredType, AEKeyword* theAEKeyword,
                   AEDesc* result) {
  if (!result) return paramErr;
  *result = AEDesc{typeNull, nullptr};
  Size size = 0;
  DescType type = 0;
  // Two passes: this one has no buffer and learns the type and size after coercion, which may
  // differ from the stored ones; the next fills a buffer of that size.
  if (OSErr err = AEGetNthPtr(theAEDescList, index, desiredType, theAEKeyword, &type, nullptr, 0, &size); err != noErr) {
    return err;
  }
  Bytes bytes(static_cast<size_t>(size));
  AEGetNthPtr(theAEDescList, index, desiredType, nullptr, nullptr, bytes.data(), size, nullptr);
  return MakeDesc(type, bytes, result);
}

// ---- Events ----------------------------------------------------------------------------------

OSErr AECreateAppleEvent(AEEventClass theAEEventClass, AEEventID theAEEventID, const AEAddressDesc* target,
                         AEReturnID returnID, AETransactionID transactionID, AppleEvent* result) {
  if (!target || !result) return paramErr;
  *result = AEDesc{typeNull, nullptr};
  EventParts parts;
  parts.eventClass = theAEEventClass;
  parts.eventID = theAEEventID;
  // The shared counter advances only for kAutoGenerateReturnID; an ID chosen by the caller is
  // stored as given and is not compared with those handed out.
  parts.returnID = returnID == kAutoGenerateReturnID ? A().nextReturnID++ : returnID;
  parts.transactionID = transactionID;
  parts.addressType = target->descriptorType;
  parts.address = DataOf(target);
  return MakeDesc(typeAppleEvent, WriteEvent(parts), result);
}

OSErr AEPutParamPtr(AppleEvent* theAppleEvent, AEKeyword theAEKeyword, DescType typeCode, const void* dataPtr,
                    Size dataSize) {
  EventParts parts;
  if (!ReadEvent(theAppleEvent, &parts)) return errAENotAEDesc;
  if (dataSize < 0 || (dataSize && !dataPtr)) return paramErr;
  const auto* p = static_cast<const UInt8*>(dataPtr);
  Item item{theAEKeyword, typeCode, Bytes(p, p + dataSize)};
  // A keyword already present is replaced in its place, so these calls add no duplicates and the
  // order of the other parameters is kept.
  auto it = std::find_if(parts.params.begin(), parts.params.end(), [&](const Item& i) { return i.key == theAEKeyword; });
  if (it == parts.params.end()) {
    parts.params.push_back(item);
  } else {
    *it = item;
  }
  return Store(theAppleEvent, WriteEvent(parts));
}

// Keeps the descriptor's type along with its bytes. This is how a document list becomes a direct
// object that AECoerceDesc can unpack.
OSErr AEPutParamDesc(AppleEvent* theAppleEvent, AEKeyword theAEKeyword, const AEDesc* theAEDesc) {
  if (!theAEDesc) return paramErr;
  const Bytes data = DataOf(theAEDesc);
  return AEPutParamPtr(theAppleEvent, theAEKeyword, theAEDesc->descriptorType, data.data(), Size(data.size()));
}

OSErr AEGetParamPtr(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword, DescType desiredType,
                    DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize) {
  EventParts parts;
  if (!ReadEvent(theAppleEvent, &parts)) return errAENotAEDesc;
  // Takes the first parameter with the keyword. One that is present but cannot be coerced returns
  // the coercion error, not errAEDescNotFound.
  for (const Item& i : parts.params) {
    if (i.key == theAEKeyword) return CopyOut(i, desiredType, nullptr, typeCode, dataPtr, maximumSize, actualSize);
  }
  return errAEDescNotFound;
}

OSErr AEGetParamDesc(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword, DescType desiredType,
                     AEDesc* result) {
  if (!result) return paramErr;
  *result = AEDesc{typeNull, nullptr};
  Size size = 0;
  DescType type = 0;
  // As in AEGetNthDesc, the first call measures the coerced data and the second fetches it.
  if (OSErr err = AEGetParamPtr(theAppleEvent, theAEKeyword, desiredType, &type, nullptr, 0, &size); err != noErr) {
    return err;
  }
  Bytes bytes(static_cast<size_t>(size));
  AEGetParamPtr(theAppleEvent, theAEKeyword, desiredType, nullptr, bytes.data(), size, nullptr);
  return MakeDesc(type, bytes, result);
}

// Attributes come from the event's fixed fields and address, not from its parameters. Each is
// wrapped in a temporary item so that CopyOut applies the same coercion and size rules. Class and
// ID keep typeType; the other cases set their own type.
OSErr AEGetAttributePtr(const AppleEvent* theAppleEvent, AEKeyword theAEKeyword, DescType desiredType,
                        DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize) {
  EventParts parts;
  if (!ReadEvent(theAppleEvent, &parts)) return errAENotAEDesc;
  Item item{theAEKeyword, typeType, {}};
  switch (theAEKeyword) {
    case keyEventClassAttr: item.bytes = NativeBytes(parts.eventClass); break;
    case keyEventIDAttr: item.bytes = NativeBytes(parts.eventID); break;
    case keyReturnIDAttr:
      item.type = typeShortInteger;
      item.bytes = NativeBytes(parts.returnID);
      break;
    case keyAddressAttr:
      item.type = parts.addressType;
      item.bytes = parts.address;
      break;
    default: return errAEDescNotFound;
  }
  return CopyOut(item, desiredType, nullptr, typeCode, dataPtr, maximumSize, actualSize);
}

// An event to this process is queued for AEProcessAppleEvent; one to another known process is only
// recorded as a test effect. The call does not wait for an answer: the reply stays a null
// descriptor, and the mode, priority and timeout are ignored.
OSErr AESend(const AppleEvent* theAppleEvent, AppleEvent* reply, AESendMode, AESendPriority, SInt32, AEIdleUPP,
             AEFilterUPP) {
  if (reply) *reply = AEDesc{typeNull, nullptr};
  EventParts parts;
  if (!ReadEvent(theAppleEvent, &parts)) return errAENotAEDesc;
  ProcessSerialNumber psn{};
  // The address was copied from the target descriptor unchanged, so it is in native order and can
  // be copied straight into the struct. A signature has to be looked up to get a process number.
  if (parts.addressType == typeProcessSerialNumber && parts.address.size() == sizeof psn) {
    std::memcpy(&psn, parts.address.data(), sizeof psn);
  } else if (parts.addressType == typeApplSignature && parts.address.size() == 4) {
    OSType signature;
    std::memcpy(&signature, parts.address.data(), 4);
    if (!proc::FindBySignature(signature, &psn)) return procNotFound;
  } else {
    return errAEUnknownSendMode;
  }
  if (proc::IsCurrentProcess(psn)) {
    AppleEvent copy{};
    // The queue needs its own handle, because the sender may dispose of its event as soon as this
    // call returns.
    if (OSErr err = AEDuplicateDesc(theAppleEvent, &copy); err != noErr) return err;
    A().pending.push_back(copy);
    EventRecord r{};
    r.what = kHighLevelEvent;
    r.message = parts.eventClass;
    r.when = TickCount();
    // The record has room for the class and ID only, so the ID is split over the point: 'odoc'
    // (0x6F646F63) gives v = 0x6F64 and h = 0x6F63. AEProcessAppleEvent joins them and uses both
    // codes to find the queued copy.
    r.where = Point{SInt16(parts.eventID >> 16), SInt16(parts.eventID & 0xFFFF)};
    r.modifiers = evt::ClassicModifiers();
    EventRef e = evt::NewEventForRecord(r);
    PostEventToQueue(GetMainEventQueue(), e, kEventPriorityStandard);
    // Gives up the reference from creation; the queue holds its own to the posted event.
    ReleaseEvent(e);
    return noErr;
  }
  if (!proc::IsKnownProcess(psn)) return procNotFound;
  const std::string text = std::string(reinterpret_cast<const char*>(&parts.eventClass), 4) + " " +
                           std::string(reinterpret_cast<const char*>(&parts.eventID), 4);
  TBUITestRecordEffect(kTBEffectAppleEvent, long(psn.lowLongOfPSN), text);
  return noErr;
}

// ---- Handling --------------------------------------------------------------------------------

OSErr AEInstallEventHandler(AEEventClass theAEEventClass, AEEventID theAEEventID, AEEventHandlerUPP handler,
                            long handlerRefcon, Boolean) {
  if (!handler) return paramErr;
  auto& handlers = A().handlers;
  // Keeps one handler for each pair of class and ID: installing again changes proc and refCon in
  // place. A wildcard entry is a separate pair and does not replace an exact one.
  for (Handler& h : handlers) {
    if (h.eventClass == theAEEventClass && h.eventID == theAEEventID) {
      h.proc = handler;
      h.refCon = handlerRefcon;
      return noErr;
    }
  }
  handlers.push_back(Handler{theAEEventClass, theAEEventID, handler, handlerRefcon});
  return noErr;
}

OSErr AERemoveEventHandler(AEEventClass theAEEventClass, AEEventID theAEEventID, AEEventHandlerUPP handler,
                           Boolean) {
  auto& handlers = A().handlers;
  auto it = std::find_if(handlers.begin(), handlers.end(), [&](const Handler& h) {
    // A null handler removes whatever proc is installed for the pair; otherwise the proc must
    // match too. Wildcards are compared literally, so removing one leaves the exact entries alone.
    return h.eventClass == theAEEventClass && h.eventID == theAEEventID && (!handler || h.proc == handler);
  });
  if (it == handlers.end()) return errAEHandlerNotFound;
  handlers.erase(it);
  return noErr;
}

// Call it with the kHighLevelEvent record that AESend posted. It claims the oldest pending event
// with that class and ID, runs the best handler and returns that handler's result.
OSErr AEProcessAppleEvent(const EventRecord* theEventRecord) {
  if (!theEventRecord || theEventRecord->what != kHighLevelEvent) return errAENotAppleEvent;
  const AEEventClass eventClass = AEEventClass(theEventRecord->message);
  // The casts to UInt16 matter: a negative h would otherwise be sign-extended and set all the
  // upper bits of the ID.
  const AEEventID eventID =
      (AEEventID(UInt16(theEventRecord->where.v)) << 16) | UInt16(theEventRecord->where.h);
  auto& pending = A().pending;
  auto it = std::find_if(pending.begin(), pending.end(), [&](const AppleEvent& e) {
    EventParts parts;
    return ReadEvent(&e, &parts) && parts.eventClass == eventClass && parts.eventID == eventID;
  });
  if (it == pending.end()) return errAENotAppleEvent;
  // Taken out before the handler runs, as the handler may itself call AESend and change the queue.
  // From here the local variable owns the handle.
  AppleEvent event = *it;
  pending.erase(it);
  const Handler* found = nullptr;
  for (const Handler& h : A().handlers) {
    const bool classMatch = h.eventClass == eventClass || h.eventClass == typeWildCardAE;
    const bool idMatch = h.eventID == eventID || h.eventID == typeWildCardAE;
    // Both halves must match. Among wildcard entries the first installed is kept, since only an
    // exact match replaces an earlier find.
    if (!classMatch || !idMatch) continue;
    // An exact match wins over wildcards.
    if (!found || (h.eventClass == eventClass && h.eventID == eventID)) found = &h;
  }
  OSErr result = errAEEventNotHandled;
  if (found) {
    AppleEvent reply{typeNull, nullptr};
    // The handler may install or remove handlers, which can invalidate found, so it must not be
    // read after this call. What the handler puts in the reply is discarded.
    result = found->proc(&event, &reply, found->refCon);
    AEDisposeDesc(&reply);
  }
  // Runs without a handler too: an unhandled event is used up, and processing the same record
  // again does not bring it back.
  AEDisposeDesc(&event);
  return result;
}
