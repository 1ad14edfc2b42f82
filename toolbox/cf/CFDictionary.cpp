// SPDX-License-Identifier: GPL-3.0-or-later
// Key-value collections that enumerate in the order keys were added. Look-ups
// scan the entries, comparing hashes first: the system's dictionaries are
// small (information lists, settings, favourites).

#include "CFObject.h"

#include <vector>

// Keeps each key, value and key hash in a vector and leaves retaining, releasing, comparing and
// hashing to callback tables copied at creation. The public functions that change a dictionary go
// through Changeable, which turns away immutable ones; CFDictionaryCreate and Copy fill their new
// object with Set directly. Set takes a reference on what it stores, and Clear or a removal gives
// it back. Find returns a pointer into the vector, which adding or erasing entries can invalidate.
const CFDictionaryKeyCallBacks kCFTypeDictionaryKeyCallBacks = {
    0, cf::RetainCallBack, cf::ReleaseCallBack, nullptr, cf::EqualCallBack, cf::HashCallBack};
const CFDictionaryKeyCallBacks kCFCopyStringDictionaryKeyCallBacks = {
    0, cf::RetainCallBack, cf::ReleaseCallBack, nullptr, cf::EqualCallBack, cf::HashCallBack};
const CFDictionaryValueCallBacks kCFTypeDictionaryValueCallBacks = {0, cf::RetainCallBack, cf::ReleaseCallBack,
                                                                    nullptr, cf::EqualCallBack};

struct __CFDictionary : cf::Object {
  static constexpr CFTypeID kType = cf::kDictionaryType;
  struct Entry {
    const void* key;
    const void* value;
    CFHashCode hash;
  };

  // A null table becomes one with no callbacks: nothing is retained or released, and keys or
  // values match by address alone.
  __CFDictionary(const CFDictionaryKeyCallBacks* keyCallBacks, const CFDictionaryValueCallBacks* valueCallBacks,
                 bool isMutable)
      : Object(kType),
        keys(keyCallBacks ? *keyCallBacks : CFDictionaryKeyCallBacks{}),
        values(valueCallBacks ? *valueCallBacks : CFDictionaryValueCallBacks{}),
        isMutable(isMutable) {}
  ~__CFDictionary() override { Clear(); }

  CFHashCode HashOf(const void* key) const {
    // Hashing the address fits comparison by address, the only kind left without an equal
    // callback.
    return keys.hash ? keys.hash(key) : CFHashCode(reinterpret_cast<std::uintptr_t>(key));
  }
  Entry* Find(const void* key) {
    // The stored hash must match even for the very same pointer, so a key whose hash changes while
    // it is in the dictionary can no longer be found.
    const CFHashCode h = HashOf(key);
    for (Entry& e : entries)
      if (e.hash == h && (e.key == key || (keys.equal && keys.equal(e.key, key)))) return &e;
    return nullptr;
  }
  const Entry* Find(const void* key) const { return const_cast<__CFDictionary*>(this)->Find(key); }

  void Set(const void* key, const void* value) {
    // Retained before the old value is released; otherwise setting the same value again could
    // destroy it in between.
    const void* heldValue = values.retain ? values.retain(nullptr, value) : value;
    if (Entry* e = Find(key)) {
      const void* old = e->value;
      e->value = heldValue;
      // Released last, when the entry already holds the new value, because this may run a
      // destructor.
      if (values.release) values.release(nullptr, old);
      return;
    }
    // The key is retained only here. Replacing a value keeps the first key object and its place in
    // the order.
    entries.push_back({keys.retain ? keys.retain(nullptr, key) : key, heldValue, HashOf(key)});
  }
  void Clear() {
    std::vector<Entry> old;
    // Emptied before any release, so a callback that comes back to this dictionary finds no
    // entries instead of half-released ones.
    old.swap(entries);
    for (const Entry& e : old) {
      if (keys.release) keys.release(nullptr, e.key);
      if (values.release) values.release(nullptr, e.value);
    }
  }

  bool Equals(const Object& other) const override {
    const auto& o = static_cast<const __CFDictionary&>(other);
    // Keys are unique, so equal counts and a match for each entry are enough, whatever the order:
    // a=1, b=2 equals b=2, a=1.
    if (entries.size() != o.entries.size()) return false;
    for (const Entry& e : entries) {
      const Entry* match = o.Find(e.key);
      if (!match || !(match->value == e.value || (values.equal && values.equal(e.value, match->value)))) return false;
    }
    return true;
  }
  // The count doesn't depend on order, so equal dictionaries hash alike. Different ones of the
  // same size collide and are told apart by Equals.
  CFHashCode Hash() const override { return entries.size(); }

  const CFDictionaryKeyCallBacks keys;
  const CFDictionaryValueCallBacks values;
  const bool isMutable;
  std::vector<Entry> entries;
};

namespace {

using Dictionary = __CFDictionary;

Dictionary* Changeable(CFMutableDictionaryRef theDict) {
  Dictionary* d = cf::As<Dictionary>(theDict);
  return d && d->isMutable ? d : nullptr;
}

Dictionary* Copy(const Dictionary& source, bool isMutable) {
  auto* copy = new Dictionary(&source.keys, &source.values, isMutable);
  copy->entries.reserve(source.entries.size());
  // Goes through Set so that the copy takes its own references. The copy is shallow: both
  // dictionaries share the same keys and values.
  for (const auto& e : source.entries) copy->Set(e.key, e.value);
  return copy;
}

}  // namespace

CFTypeID CFDictionaryGetTypeID() { return cf::kDictionaryType; }

CFDictionaryRef CFDictionaryCreate(CFAllocatorRef, const void** keys, const void** values, CFIndex numValues,
                                   const CFDictionaryKeyCallBacks* keyCallBacks,
                                   const CFDictionaryValueCallBacks* valueCallBacks) {
  if (numValues < 0 || ((!keys || !values) && numValues > 0)) return nullptr;
  auto* d = new Dictionary(keyCallBacks, valueCallBacks, false);
  // A repeated key keeps its first place and takes the last value: keys a, b, a with 1, 2, 3 give
  // a=3, b=2.
  for (CFIndex i = 0; i < numValues; ++i) d->Set(keys[i], values[i]);
  return d;
}

CFDictionaryRef CFDictionaryCreateCopy(CFAllocatorRef, CFDictionaryRef theDict) {
  const Dictionary* d = cf::As<Dictionary>(theDict);
  return d ? Copy(*d, false) : nullptr;
}

// The capacity is ignored; the dictionary grows as needed.
CFMutableDictionaryRef CFDictionaryCreateMutable(CFAllocatorRef, CFIndex,
                                                 const CFDictionaryKeyCallBacks* keyCallBacks,
                                                 const CFDictionaryValueCallBacks* valueCallBacks) {
  return new Dictionary(keyCallBacks, valueCallBacks, true);
}

CFMutableDictionaryRef CFDictionaryCreateMutableCopy(CFAllocatorRef, CFIndex, CFDictionaryRef theDict) {
  const Dictionary* d = cf::As<Dictionary>(theDict);
  return d ? Copy(*d, true) : nullptr;
}

CFIndex CFDictionaryGetCount(CFDictionaryRef theDict) {
  const Dictionary* d = cf::As<Dictionary>(theDict);
  return d ? CFIndex(d->entries.size()) : 0;
}

Boolean CFDictionaryGetValueIfPresent(CFDictionaryRef theDict, const void* key, const void** value) {
  const Dictionary* d = cf::As<Dictionary>(theDict);
  const Dictionary::Entry* e = d ? d->Find(key) : nullptr;
  // When the key is missing, value is left untouched.
  if (e && value) *value = e->value;
  return e != nullptr;
}

const void* CFDictionaryGetValue(CFDictionaryRef theDict, const void* key) {
  const void* value = nullptr;
  CFDictionaryGetValueIfPresent(theDict, key, &value);
  // Null means either a missing key or a stored null; CFDictionaryGetValueIfPresent tells them
  // apart.
  return value;
}

Boolean CFDictionaryContainsKey(CFDictionaryRef theDict, const void* key) {
  return CFDictionaryGetValueIfPresent(theDict, key, nullptr);
}

// Each array passed needs room for CFDictionaryGetCount items. What it receives is borrowed, not
// retained.
void CFDictionaryGetKeysAndValues(CFDictionaryRef theDict, const void** keys, const void** values) {
  const Dictionary* d = cf::As<Dictionary>(theDict);
  if (!d) return;
  for (std::size_t i = 0; i < d->entries.size(); ++i) {
    if (keys) keys[i] = d->entries[i].key;
    if (values) values[i] = d->entries[i].value;
  }
}

void CFDictionarySetValue(CFMutableDictionaryRef theDict, const void* key, const void* value) {
  if (Dictionary* d = Changeable(theDict)) d->Set(key, value);
}

void CFDictionaryAddValue(CFMutableDictionaryRef theDict, const void* key, const void* value) {
  Dictionary* d = Changeable(theDict);
  // An existing key keeps its value, unlike in CFDictionarySetValue.
  if (d && !d->Find(key)) d->Set(key, value);
}

void CFDictionaryRemoveValue(CFMutableDictionaryRef theDict, const void* key) {
  Dictionary* d = Changeable(theDict);
  Dictionary::Entry* e = d ? d->Find(key) : nullptr;
  if (!e) return;
  // Copied because after the erase e no longer points to the removed entry.
  const Dictionary::Entry old = *e;
  d->entries.erase(d->entries.begin() + (e - d->entries.data()));
  // Released only once the entry is gone, so callbacks can't meet it in the dictionary.
  if (d->keys.release) d->keys.release(nullptr, old.key);
  if (d->values.release) d->values.release(nullptr, old.value);
}

void CFDictionaryRemoveAllValues(CFMutableDictionaryRef theDict) {
  if (Dictionary* d = Changeable(theDict)) d->Clear();
}
