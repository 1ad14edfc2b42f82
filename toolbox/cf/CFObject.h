// SPDX-License-Identifier: GPL-3.0-or-later
// The object model behind the CoreFoundation subset: every CF reference
// points at a cf::Object, which carries its type and its reference count.
#pragma once

#include <toolbox/CoreFoundation.h>

#include <atomic>
#include <string>

namespace cf {

enum TypeID : CFTypeID {
  kStringType = 1,
  kNumberType,
  kBooleanType,
  kDataType,
  kDateType,
  kArrayType,
  kDictionaryType,
  kURLType,
  kBundleType,
};

class Object {
 public:
  // An immortal object lives as long as the process (constants, CFSTR
  // strings): retain and release do nothing to it.
  constexpr explicit Object(CFTypeID type, bool immortal = false) : type_(type), immortal_(immortal) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  CFTypeID type() const { return type_; }
  // Objects of the same type only; identity by default.
  virtual bool Equals(const Object& other) const { return this == &other; }
  virtual CFHashCode Hash() const { return CFHashCode(reinterpret_cast<std::uintptr_t>(this) >> 4); }

  void Retain() {
    if (!immortal_) refs_.fetch_add(1, std::memory_order_relaxed);
  }
  // Retains an object that a registry knows without owning it; false when
  // its last reference is already gone and it is on its way out.
  bool TryRetain() {
    if (immortal_) return true;
    CFIndex n = refs_.load(std::memory_order_relaxed);
    while (n > 0)
      if (refs_.compare_exchange_weak(n, n + 1, std::memory_order_acq_rel)) return true;
    return false;
  }
  void Release() {
    if (!immortal_ && refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  CFIndex RetainCount() const { return immortal_ ? CFIndex(0x7FFFFFFF) : refs_.load(std::memory_order_relaxed); }
  void MakeImmortal() { immortal_ = true; }

 private:
  const CFTypeID type_;
  std::atomic<CFIndex> refs_{1};
  bool immortal_ = false;
};

// The object behind a reference when it has the type asked for, else null.
// Each reference type's tag (__CFString, __CFArray, ...) is the class of its
// objects, derived from Object alone, so a reference and its Object share
// one address.
template <class T>
T* As(CFTypeRef ref) {
  auto* o = static_cast<Object*>(const_cast<void*>(ref));
  return o && o->type() == T::kType ? static_cast<T*>(o) : nullptr;
}

// ---- The callbacks of containers that hold CF objects ----
const void* RetainCallBack(CFAllocatorRef, const void* value);
void ReleaseCallBack(CFAllocatorRef, const void* value);
Boolean EqualCallBack(const void* value1, const void* value2);
CFHashCode HashCallBack(const void* value);

// ---- Text helpers shared by strings, URLs, bundles and property lists ----
// A new string holding UTF-8 text; null when the text is not valid UTF-8.
CFStringRef MakeString(const std::string& utf8);
// The same for text from outside that must come through (messages quoting
// bad input): each byte of a malformed sequence becomes U+FFFD.
CFStringRef MakeStringLeniently(const std::string& utf8);
// The UTF-8 text of a string; false for a null or non-string object, or
// text that holds an unpaired surrogate.
bool ToUTF8(CFStringRef s, std::string* out);

}  // namespace cf
