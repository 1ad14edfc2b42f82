// SPDX-License-Identifier: GPL-3.0-or-later
// Retain, release, type, equality and hashing of every CF object.

#include "CFObject.h"

namespace {

// Passes retain, release, type, equality and hash calls on an opaque reference to the cf::Object
// behind it, with null answered here rather than dereferenced. The callbacks in namespace cf give
// collections the same behaviour and ignore the allocator.
cf::Object* ObjectOf(CFTypeRef ref) { return static_cast<cf::Object*>(const_cast<void*>(ref)); }

}  // namespace

CFTypeRef CFRetain(CFTypeRef cf) {
  if (cf) ObjectOf(cf)->Retain();
  return cf;
}

void CFRelease(CFTypeRef cf) {
  if (cf) ObjectOf(cf)->Release();
}

CFIndex CFGetRetainCount(CFTypeRef cf) { return cf ? ObjectOf(cf)->RetainCount() : 0; }

CFTypeID CFGetTypeID(CFTypeRef cf) { return cf ? ObjectOf(cf)->type() : 0; }

Boolean CFEqual(CFTypeRef cf1, CFTypeRef cf2) {
  // The same object is equal to itself without a virtual call, but two nulls give false.
  if (cf1 == cf2) return cf1 != nullptr;
  if (!cf1 || !cf2) return false;
  const cf::Object* a = ObjectOf(cf1);
  const cf::Object* b = ObjectOf(cf2);
  // Equals casts its argument without a check, so the types are compared first.
  return a->type() == b->type() && a->Equals(*b);
}

CFHashCode CFHash(CFTypeRef cf) { return cf ? ObjectOf(cf)->Hash() : 0; }

namespace cf {

const void* RetainCallBack(CFAllocatorRef, const void* value) { return CFRetain(value); }
void ReleaseCallBack(CFAllocatorRef, const void* value) { CFRelease(value); }
Boolean EqualCallBack(const void* value1, const void* value2) { return CFEqual(value1, value2); }
CFHashCode HashCallBack(const void* value) { return CFHash(value); }

}  // namespace cf
