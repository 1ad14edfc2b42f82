// SPDX-License-Identifier: GPL-3.0-or-later
// Carbon event objects: life, typed parameters, and conversion to and from
// the classic event record.

#include "EventInternals.h"

#include <toolbox/Time.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace evt {

namespace {

// Any thread may make and post events, so the set of live events has a lock.
// Never destroyed: exit handlers (window teardown) and preemptive tasks still
// make and release events while the process exits.
struct LiveEvents {
  std::mutex lock;
  std::unordered_set<EventRef> events;
};

LiveEvents& Live() {
  static LiveEvents* live = new LiveEvents;
  return *live;
}

// The pointer goes into the event's parameter vector, so it holds only until a parameter is added.
const OpaqueEventRef::Param* FindParam(EventRef e, EventParamName name) {
  for (const auto& p : e->params) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

bool IsNumberType(EventParamType t) {
  return t == typeSInt16 || t == typeUInt16 || t == typeSInt32 || t == typeUInt32 || t == typeBoolean;
}

// Numbers convert between the integer types by value (no range check, as the
// stored type's value is taken modulo the asked type's width).
bool ReadNumber(const OpaqueEventRef::Param& p, SInt64* value) {
  // The size is checked before each copy, since a caller may have stored any number of bytes under
  // a number type. The value is widened with its sign: a typeSInt16 of -1 comes out as -1, and as
  // 4294967295 when then asked for as typeUInt32.
  const auto* d = p.data.data();
  switch (p.type) {
    case typeSInt16: { SInt16 v; if (p.data.size() != 2) return false; std::memcpy(&v, d, 2); *value = v; return true; }
    case typeUInt16: { UInt16 v; if (p.data.size() != 2) return false; std::memcpy(&v, d, 2); *value = v; return true; }
    case typeSInt32: { SInt32 v; if (p.data.size() != 4) return false; std::memcpy(&v, d, 4); *value = v; return true; }
    case typeUInt32: { UInt32 v; if (p.data.size() != 4) return false; std::memcpy(&v, d, 4); *value = v; return true; }
    case typeBoolean: { if (p.data.size() != 1) return false; *value = d[0] != 0; return true; }
    default: return false;
  }
}

// The cast drops the high bits: 70000 written as typeSInt16 becomes 70000 - 65536 = 4464. Callers
// check IsNumberType first, so the default case is typeBoolean.
std::vector<std::uint8_t> WriteNumber(EventParamType type, SInt64 value) {
  std::vector<std::uint8_t> out;
  auto put = [&out](const void* v, size_t n) { out.assign(static_cast<const std::uint8_t*>(v), static_cast<const std::uint8_t*>(v) + n); };
  switch (type) {
    case typeSInt16: { SInt16 v = SInt16(value); put(&v, 2); break; }
    case typeUInt16: { UInt16 v = UInt16(value); put(&v, 2); break; }
    case typeSInt32: { SInt32 v = SInt32(value); put(&v, 4); break; }
    case typeUInt32: { UInt32 v = UInt32(value); put(&v, 4); break; }
    // Compared with zero before it is narrowed, so 256 gives true although its low byte is 0.
    default: { Boolean v = value != 0; put(&v, 1); break; }
  }
  return out;
}

// Sixty ticks to the second, fractions dropped: 2.5 seconds give 150. Going through 64 bits lets a
// large count wrap to 32 bits, which a direct conversion from floating point does not promise.
UInt32 TicksOf(EventTime t) { return UInt32(UInt64(t * 60.0)); }

// Events made from classic records of kinds that have no Carbon form.
constexpr UInt32 kEventClassClassicRecord = FourCC("cevt");

}  // namespace

// The fields are filled in before the event enters the live set, when no other thread can know of
// it. The caller owns the one reference.
EventRef NewEvent(UInt32 eventClass, UInt32 kind) {
  auto* e = new OpaqueEventRef;
  e->eventClass = eventClass;
  e->kind = kind;
  e->when = Now();
  LiveEvents& live = Live();
  std::lock_guard<std::mutex> guard(live.lock);
  live.events.insert(e);
  return e;
}

// Looks the address up without reading through it, so a pointer to a freed event can be asked
// about. The lock is gone on return: the caller needs a reference of its own for the event to stay
// alive afterwards.
bool IsEvent(EventRef e) {
  if (!e) return false;
  LiveEvents& live = Live();
  std::lock_guard<std::mutex> guard(live.lock);
  return live.events.count(e) != 0;
}

}  // namespace evt

using namespace evt;

OSStatus CreateEvent(CFAllocatorRef, UInt32 inClassID, UInt32 kind, EventTime when, EventAttributes flags,
                     EventRef* outEvent) {
  if (!outEvent) return paramErr;
  EventRef e = NewEvent(inClassID, kind);
  // A time of 0 means now, which NewEvent has already set.
  if (when != 0) e->when = when;
  e->attributes = flags;
  *outEvent = e;
  return noErr;
}

// The copy starts with one reference of its own and is neither queued nor posted, whatever the
// original was.
EventRef CopyEvent(EventRef inOther) {
  if (!IsEvent(inOther)) return nullptr;
  EventRef e = NewEvent(inOther->eventClass, inOther->kind);
  e->when = inOther->when;
  e->attributes = inOther->attributes;
  e->params = inOther->params;
  return e;
}

EventRef RetainEvent(EventRef inEvent) {
  if (IsEvent(inEvent)) ++inEvent->refs;
  return inEvent;
}

void ReleaseEvent(EventRef inEvent) {
  if (!IsEvent(inEvent)) return;
  // The count is atomic, so when two threads release at once just one of them sees it reach zero
  // and goes on to delete.
  if (--inEvent->refs > 0) return;
  {
    // Out of the set before the memory is freed. The other way round, another thread's new event
    // could get the same address and then be struck from the set.
    LiveEvents& live = Live();
    std::lock_guard<std::mutex> guard(live.lock);
    live.events.erase(inEvent);
  }
  delete inEvent;
}

UInt32 GetEventRetainCount(EventRef inEvent) { return IsEvent(inEvent) ? UInt32(inEvent->refs) : 0; }
UInt32 GetEventClass(EventRef inEvent) { return IsEvent(inEvent) ? inEvent->eventClass : 0; }
UInt32 GetEventKind(EventRef inEvent) { return IsEvent(inEvent) ? inEvent->kind : 0; }
EventTime GetEventTime(EventRef inEvent) { return IsEvent(inEvent) ? inEvent->when : 0; }

OSStatus SetEventTime(EventRef inEvent, EventTime inTime) {
  if (!IsEvent(inEvent)) return paramErr;
  inEvent->when = inTime;
  return noErr;
}

EventTime GetCurrentEventTime() { return Now(); }

OSStatus SetEventParameter(EventRef inEvent, EventParamName inName, EventParamType inType, ByteCount inSize,
                           const void* inDataPtr) {
  // Null data is accepted with size 0 and stores an empty parameter.
  if (!IsEvent(inEvent) || (inSize && !inDataPtr)) return paramErr;
  const auto* bytes = static_cast<const std::uint8_t*>(inDataPtr);
  std::vector<std::uint8_t> data(bytes, bytes + inSize);
  // Setting a name again replaces its type and bytes, so a name occurs once and FindParam's first
  // match is the only one.
  for (auto& p : inEvent->params) {
    if (p.name == inName) {
      p.type = inType;
      p.data = std::move(data);
      return noErr;
    }
  }
  inEvent->params.push_back({inName, inType, std::move(data)});
  return noErr;
}

OSStatus GetEventParameter(EventRef inEvent, EventParamName inName, EventParamType inDesiredType,
                           EventParamType* outActualType, ByteCount inBufferSize, ByteCount* outActualSize,
                           void* outData) {
  if (!IsEvent(inEvent)) return paramErr;
  const OpaqueEventRef::Param* p = FindParam(inEvent, inName);
  if (!p) return eventParameterNotFoundErr;
  std::vector<std::uint8_t> converted;
  const std::vector<std::uint8_t>* data = &p->data;
  EventParamType type = p->type;
  // Only number types convert into each other. A typeChar asked for as typeUInt32 fails, and the
  // outputs stay untouched.
  if (inDesiredType != typeWildCard && inDesiredType != p->type) {
    SInt64 value = 0;
    if (!IsNumberType(inDesiredType) || !ReadNumber(*p, &value)) return errAECoercionFail;
    converted = WriteNumber(inDesiredType, value);
    data = &converted;
    type = inDesiredType;
  }
  if (outActualType) *outActualType = type;
  // The full size is reported even when the buffer is smaller: a 4-byte value read into 2 bytes
  // copies the first 2, reports 4 and still returns noErr. With null outData this serves to ask
  // for the size.
  if (outActualSize) *outActualSize = data->size();
  if (outData && !data->empty()) std::memcpy(outData, data->data(), std::min<size_t>(inBufferSize, data->size()));
  return noErr;
}

// The record is built in a local, so outEvent is written only when the answer is true.
Boolean ConvertEventRefToEventRecord(EventRef inEvent, EventRecord* outEvent) {
  if (!IsEvent(inEvent) || !outEvent) return false;
  EventRecord r{};
  // An event that carries its classic record gives that back whole, and its other parameters are
  // not looked at.
  if (GetParam(inEvent, kEventParamEventRecord, typeEventRecord, &r)) {
    *outEvent = r;
    return true;
  }
  r.when = TicksOf(inEvent->when);
  // The current mouse and modifiers are defaults: GetParam leaves its target alone when the
  // parameter is absent.
  r.where = Input().mouse;
  GetParam(inEvent, kEventParamMouseLocation, typeQDPoint, &r.where);
  UInt32 mods = ClassicModifiers();
  GetParam(inEvent, kEventParamKeyModifiers, typeUInt32, &mods);
  // Carbon modifiers carry the keys; the classic record also says whether the button is up.
  r.modifiers = EventModifiers((mods & ~UInt32(btnState)) | (ClassicModifiers() & btnState));
  WindowRef window = nullptr;
  switch (inEvent->eventClass) {
    case kEventClassMouse:
      if (inEvent->kind == kEventMouseDown) {
        r.what = mouseDown;
        // The button bit means up. The event's kind decides it here, as the button may have
        // changed since the event was made.
        r.modifiers &= EventModifiers(~btnState);
      } else if (inEvent->kind == kEventMouseUp) {
        r.what = mouseUp;
        r.modifiers |= btnState;
      } else if (inEvent->kind == kEventMouseMoved || inEvent->kind == kEventMouseDragged) {
        r.what = osEvt;
        r.message = mouseMovedMessage << 24;
      } else {
        return false;
      }
      break;
    case kEventClassKeyboard: {
      UInt32 keyCode = 0;
      char charCode = 0;
      GetParam(inEvent, kEventParamKeyCode, typeUInt32, &keyCode);
      GetParam(inEvent, kEventParamKeyMacCharCodes, typeChar, &charCode);
      if (inEvent->kind == kEventRawKeyDown) r.what = keyDown;
      else if (inEvent->kind == kEventRawKeyRepeat) r.what = autoKey;
      else if (inEvent->kind == kEventRawKeyUp) r.what = keyUp;
      else return false;
      // Key code in bits 8 to 15, character in the low byte. Without the UInt8 cast, a signed char
      // of 0x80 or above would extend its sign over the key code.
      r.message = ((keyCode & 0xFF) << 8) | UInt8(charCode);
      break;
    }
    case kEventClassWindow:
      if (!GetParam(inEvent, kEventParamDirectObject, typeWindowRef, &window)) return false;
      r.message = reinterpret_cast<unsigned long>(window);
      if (inEvent->kind == kEventWindowUpdate) {
        r.what = updateEvt;
      } else if (inEvent->kind == kEventWindowActivated || inEvent->kind == kEventWindowDeactivated) {
        r.what = activateEvt;
        // Both kinds become activateEvt, and activeFlag alone tells them apart.
        r.modifiers = EventModifiers(inEvent->kind == kEventWindowActivated ? (r.modifiers | activeFlag)
                                                                            : (r.modifiers & ~activeFlag));
      } else {
        return false;
      }
      break;
    case kEventClassApplication:
      if (inEvent->kind != kEventAppActivated && inEvent->kind != kEventAppDeactivated) return false;
      r.what = osEvt;
      r.message = (suspendResumeMessage << 24) | (inEvent->kind == kEventAppActivated ? static_cast<unsigned long>(resumeFlag) : 0ul);
      break;
    default:
      return false;
  }
  *outEvent = r;
  return true;
}

// On success the caller owns the new event's one reference. On failure outEvent is left as it was.
Boolean CreateEventWithEventRecord(const EventRecord* inEvent, EventRef* outEvent) {
  if (!inEvent || !outEvent) return false;
  const EventRecord& r = *inEvent;
  EventRef e = nullptr;
  UInt32 mods = r.modifiers;
  switch (r.what) {
    case mouseDown:
    case mouseUp: {
      e = NewEvent(kEventClassMouse, r.what == mouseDown ? kEventMouseDown : kEventMouseUp);
      SetParam(e, kEventParamMouseLocation, typeQDPoint, r.where);
      // The record names neither a button nor a click count, so the primary button and a single
      // click are assumed.
      EventMouseButton button = kEventMouseButtonPrimary;
      SetParam(e, kEventParamMouseButton, typeMouseButton, button);
      UInt32 clicks = 1;
      SetParam(e, kEventParamClickCount, typeUInt32, clicks);
      break;
    }
    case keyDown:
    case keyUp:
    case autoKey: {
      e = NewEvent(kEventClassKeyboard,
                   r.what == keyDown ? kEventRawKeyDown : r.what == keyUp ? kEventRawKeyUp : kEventRawKeyRepeat);
      // A message of 0x0E65 gives key code 0x0E and character 0x65.
      UInt32 keyCode = (r.message & keyCodeMask) >> 8;
      char charCode = char(r.message & charCodeMask);
      SetParam(e, kEventParamKeyCode, typeUInt32, keyCode);
      SetParam(e, kEventParamKeyMacCharCodes, typeChar, charCode);
      break;
    }
    case updateEvt:
    case activateEvt: {
      UInt32 kind = r.what == updateEvt               ? kEventWindowUpdate
                    : (r.modifiers & activeFlag) != 0 ? kEventWindowActivated
                                                      : kEventWindowDeactivated;
      e = NewEvent(kEventClassWindow, kind);
      auto window = reinterpret_cast<WindowRef>(r.message);
      SetParam(e, kEventParamDirectObject, typeWindowRef, window);
      break;
    }
    case osEvt:
      // The top byte says which kind of osEvt this is; any other value leaves e null, and the
      // conversion fails.
      if ((r.message >> 24) == suspendResumeMessage) {
        e = NewEvent(kEventClassApplication, (r.message & resumeFlag) ? kEventAppActivated : kEventAppDeactivated);
      } else if ((r.message >> 24) == mouseMovedMessage) {
        e = NewEvent(kEventClassMouse, kEventMouseMoved);
        SetParam(e, kEventParamMouseLocation, typeQDPoint, r.where);
      }
      break;
    case kHighLevelEvent:
      e = NewEvent(kEventClassAppleEvent, kEventAppleEvent);
      break;
    default:
      break;
  }
  if (!e) return false;
  // Ticks back to seconds: 150 give 2.5. This replaces the current time NewEvent set.
  e->when = r.when / 60.0;
  SetParam(e, kEventParamKeyModifiers, typeUInt32, mods);
  // Mouse and key events are rebuilt from their parameters on the way back, so later changes to
  // those show. The rest keep the record, which holds what their parameters do not, such as the
  // message of a high-level event.
  if (r.what != mouseDown && r.what != mouseUp && r.what != keyDown && r.what != keyUp && r.what != autoKey) {
    SetParam(e, kEventParamEventRecord, typeEventRecord, r);
  }
  *outEvent = e;
  return true;
}

namespace evt {

// Never null: a kind refused above is wrapped in an event of the private class, with the record as
// its only parameter. Converting it back finds that record first, so ClassicKind still answers
// r.what.
EventRef NewEventForRecord(const EventRecord& r) {
  EventRef e = nullptr;
  if (CreateEventWithEventRecord(&r, &e)) return e;
  e = NewEvent(kEventClassClassicRecord, r.what);
  e->when = r.when / 60.0;
  SetParam(e, kEventParamEventRecord, typeEventRecord, r);
  return e;
}

// The 0 for no classic form is also what a record with a what of 0 gives.
EventKind ClassicKind(EventRef e) {
  EventRecord r{};
  return ConvertEventRefToEventRecord(e, &r) ? r.what : EventKind(0);
}

}  // namespace evt
