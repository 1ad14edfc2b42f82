// SPDX-License-Identifier: GPL-3.0-or-later
// Ordered collections of values.

#include "CFObject.h"

#include <algorithm>
#include <vector>

// Stores plain pointers in a vector and manages their ownership through callbacks copied at
// creation: a pointer going in passes through Hold and one taken out through Drop, so that retains
// and releases balance. Functions that take an array resolve it first, and those that modify it go
// through Changeable, so an unsuitable object yields null, zero, not found or no change. Indices
// and ranges are checked before the vector is touched. This table serves values that are
// themselves CF objects; without callbacks, values are neither owned nor compared beyond their
// address.
const CFArrayCallBacks kCFTypeArrayCallBacks = {0, cf::RetainCallBack, cf::ReleaseCallBack, nullptr,
                                                cf::EqualCallBack};

struct __CFArray : cf::Object {
  static constexpr CFTypeID kType = cf::kArrayType;
  __CFArray(const CFArrayCallBacks* callBacks, bool isMutable)
      : Object(kType), callBacks(callBacks ? *callBacks : CFArrayCallBacks{}), isMutable(isMutable) {}
  ~__CFArray() override {
    for (const void* v : values) Drop(v);
  }

  // The result is what must be stored, since a retain callback may return a pointer other than the
  // one it was given.
  const void* Hold(const void* v) const { return callBacks.retain ? callBacks.retain(nullptr, v) : v; }
  void Drop(const void* v) const {
    if (callBacks.release) callBacks.release(nullptr, v);
  }
  // The same address counts as equal without asking the callback.
  bool Same(const void* a, const void* b) const { return a == b || (callBacks.equal && callBacks.equal(a, b)); }

  // Compares in order with this array's equal callback; the other's is not consulted. The cast
  // requires that other is an array, which is not checked here.
  bool Equals(const Object& other) const override {
    const auto& o = static_cast<const __CFArray&>(other);
    if (values.size() != o.values.size()) return false;
    for (std::size_t i = 0; i < values.size(); ++i)
      if (!Same(values[i], o.values[i])) return false;
    return true;
  }
  // Equal arrays have equal lengths, so they hash alike as required; different arrays of one
  // length collide.
  CFHashCode Hash() const override { return values.size(); }

  // Subtracts rather than adding location and length, which could overflow. With 5 values,
  // location 3 allows a length up to 2, and location 5 only 0.
  bool InRange(CFRange r) const {
    return r.location >= 0 && r.length >= 0 && std::size_t(r.location) <= values.size() &&
           std::size_t(r.length) <= values.size() - std::size_t(r.location);
  }

  const CFArrayCallBacks callBacks;
  const bool isMutable;
  std::vector<const void*> values;
};

namespace {

using Array = __CFArray;

// The array when it may be changed; null for an immutable or non-array object.
Array* Changeable(CFMutableArrayRef theArray) {
  Array* a = cf::As<Array>(theArray);
  return a && a->isMutable ? a : nullptr;
}

// A shallow copy: the values are shared, each retained once more with the source's callbacks.
Array* Copy(const Array& source, bool isMutable) {
  auto* copy = new Array(&source.callBacks, isMutable);
  copy->values.reserve(source.values.size());
  for (const void* v : source.values) copy->values.push_back(copy->Hold(v));
  return copy;
}

}  // namespace

CFTypeID CFArrayGetTypeID() { return cf::kArrayType; }

CFArrayRef CFArrayCreate(CFAllocatorRef, const void** values, CFIndex numValues, const CFArrayCallBacks* callBacks) {
  // A null list is accepted only with a count of 0.
  if (numValues < 0 || (!values && numValues > 0)) return nullptr;
  auto* a = new Array(callBacks, false);
  a->values.reserve(std::size_t(numValues));
  for (CFIndex i = 0; i < numValues; ++i) a->values.push_back(a->Hold(values[i]));
  return a;
}

CFArrayRef CFArrayCreateCopy(CFAllocatorRef, CFArrayRef theArray) {
  const Array* a = cf::As<Array>(theArray);
  return a ? Copy(*a, false) : nullptr;
}

// The capacity argument is ignored; the array grows as needed.
CFMutableArrayRef CFArrayCreateMutable(CFAllocatorRef, CFIndex, const CFArrayCallBacks* callBacks) {
  return new Array(callBacks, true);
}

CFMutableArrayRef CFArrayCreateMutableCopy(CFAllocatorRef, CFIndex, CFArrayRef theArray) {
  const Array* a = cf::As<Array>(theArray);
  return a ? Copy(*a, true) : nullptr;
}

CFIndex CFArrayGetCount(CFArrayRef theArray) {
  const Array* a = cf::As<Array>(theArray);
  return a ? CFIndex(a->values.size()) : 0;
}

// The value is returned without a retain, so the array's hold on it is the only one.
const void* CFArrayGetValueAtIndex(CFArrayRef theArray, CFIndex idx) {
  const Array* a = cf::As<Array>(theArray);
  return a && idx >= 0 && std::size_t(idx) < a->values.size() ? a->values[std::size_t(idx)] : nullptr;
}

CFIndex CFArrayGetFirstIndexOfValue(CFArrayRef theArray, CFRange range, const void* value) {
  const Array* a = cf::As<Array>(theArray);
  if (!a || !a->InRange(range)) return kCFNotFound;
  // The index returned counts from the start of the array, not of the range.
  for (CFIndex i = range.location; i < range.location + range.length; ++i)
    if (a->Same(a->values[std::size_t(i)], value)) return i;
  return kCFNotFound;
}

Boolean CFArrayContainsValue(CFArrayRef theArray, CFRange range, const void* value) {
  return CFArrayGetFirstIndexOfValue(theArray, range, value) != kCFNotFound;
}

void CFArrayAppendValue(CFMutableArrayRef theArray, const void* value) {
  if (Array* a = Changeable(theArray)) a->values.push_back(a->Hold(value));
}

void CFArrayInsertValueAtIndex(CFMutableArrayRef theArray, CFIndex idx, const void* value) {
  Array* a = Changeable(theArray);
  // An index equal to the count is allowed and appends.
  if (!a || idx < 0 || std::size_t(idx) > a->values.size()) return;
  a->values.insert(a->values.begin() + idx, a->Hold(value));
}

void CFArraySetValueAtIndex(CFMutableArrayRef theArray, CFIndex idx, const void* value) {
  Array* a = Changeable(theArray);
  if (!a || idx < 0 || std::size_t(idx) > a->values.size()) return;
  if (std::size_t(idx) == a->values.size()) {
    a->values.push_back(a->Hold(value));
    return;
  }
  const void* old = a->values[std::size_t(idx)];
  // The new value is held before the old one is dropped: if both are the same object and the array
  // has its last reference, the reverse order would destroy it.
  a->values[std::size_t(idx)] = a->Hold(value);
  a->Drop(old);
}

void CFArrayRemoveValueAtIndex(CFMutableArrayRef theArray, CFIndex idx) {
  Array* a = Changeable(theArray);
  if (!a || idx < 0 || std::size_t(idx) >= a->values.size()) return;
  const void* old = a->values[std::size_t(idx)];
  // Erased before the release, so a callback that looks at the array no longer finds the value.
  a->values.erase(a->values.begin() + idx);
  a->Drop(old);
}

void CFArrayRemoveAllValues(CFMutableArrayRef theArray) {
  Array* a = Changeable(theArray);
  if (!a) return;
  std::vector<const void*> old;
  // Emptied first for the same reason: release callbacks see an array that is already empty.
  old.swap(a->values);
  for (const void* v : old) a->Drop(v);
}

void CFArraySortValues(CFMutableArrayRef theArray, CFRange range, CFComparatorFunction comparator, void* context) {
  Array* a = Changeable(theArray);
  if (!a || !comparator || !a->InRange(range)) return;
  auto first = a->values.begin() + range.location;
  // Values that compare equal keep their order. Only pointers move within the vector, so nothing
  // is retained or released.
  std::stable_sort(first, first + range.length, [&](const void* x, const void* y) {
    return comparator(x, y, context) == kCFCompareLessThan;
  });
}
