// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/CoreFoundation.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cfcollections {

// Checks how CFArray and CFDictionary own, order, compare and protect their contents, mostly by
// reading exact retain counts. A string from the helper below starts with one reference that
// belongs to the test, so an expected count is that one plus one for each container slot holding
// the string. The tests use separate string objects with equal text to tell lookup by value from
// lookup by pointer. Each test builds its own containers and releases them, so the tests share no
// state, but inside a test the counts depend on the exact order of calls.
CFStringRef Str(const char* text) { return CFStringCreateWithCString(kCFAllocatorDefault, text, kCFStringEncodingUTF8); }

// Returns "?" when the text and its terminator do not fit in 256 bytes or the conversion fails, so
// the buffer is never read unfilled and a comparison shows a visible mismatch.
std::string Text(const void* s) {
  char buffer[256];
  return CFStringGetCString(static_cast<CFStringRef>(s), buffer, sizeof buffer, kCFStringEncodingUTF8) ? buffer : "?";
}

// The context pointer carries the compare flags as its own numeric value. It points at nothing and
// must not be dereferenced.
CFComparisonResult CompareNames(const void* a, const void* b, void* options) {
  return CFStringCompare(static_cast<CFStringRef>(a), static_cast<CFStringRef>(b),
                         CFStringCompareFlags(reinterpret_cast<std::uintptr_t>(options)));
}

TEST(CFArray, HoldsARetainOnEachValueAndDropsItOnRemoval) {
  CFStringRef value = Str("value");
  CFMutableArrayRef array = CFArrayCreateMutable(kCFAllocatorDefault, 0, &kCFTypeArrayCallBacks);
  CFArrayAppendValue(array, value);
  CFArrayAppendValue(array, value);
  // One reference from creation and one for each of the two slots: the same object appended twice
  // is retained twice.
  EXPECT_EQ(CFGetRetainCount(value), 3);

  CFArrayRef copy = CFArrayCreateCopy(kCFAllocatorDefault, array);
  // The copy retains both of its slots too, so 3 becomes 5. Removing one slot from the original
  // then gives 4 and leaves the copy with two.
  EXPECT_EQ(CFGetRetainCount(value), 5);
  CFArrayRemoveValueAtIndex(array, 0);
  EXPECT_EQ(CFGetRetainCount(value), 4);
  EXPECT_EQ(CFArrayGetCount(copy), 2);  // the copy is independent

  CFStringRef other = Str("other");
  // Replacing a slot releases the old object and retains the new one: value goes from 4 to 3,
  // other from 1 to 2.
  CFArraySetValueAtIndex(array, 0, other);
  EXPECT_EQ(CFGetRetainCount(value), 3);
  EXPECT_EQ(CFGetRetainCount(other), 2);

  CFRelease(array);
  CFRelease(copy);
  // The array's last slot held other and the copy held value twice, so freeing both containers
  // takes value from 3 to 1 and other from 2 to 1.
  EXPECT_EQ(CFGetRetainCount(value), 1);
  EXPECT_EQ(CFGetRetainCount(other), 1);
  CFRelease(value);
  CFRelease(other);
}

TEST(CFArray, ImmutableArraysAndBadIndicesChangeNothing) {
  CFStringRef a = Str("a");
  const void* values[] = {a};
  CFArrayRef fixed = CFArrayCreate(kCFAllocatorDefault, values, 1, &kCFTypeArrayCallBacks);
  // The cast satisfies the compiler alone. The object itself has to know it is immutable and
  // refuse the calls at run time.
  auto* asMutable = const_cast<CFMutableArrayRef>(fixed);
  CFArrayAppendValue(asMutable, a);
  CFArrayRemoveValueAtIndex(asMutable, 0);
  EXPECT_EQ(CFArrayGetCount(fixed), 1);

  CFMutableArrayRef array = CFArrayCreateMutableCopy(kCFAllocatorDefault, 0, fixed);
  CFArrayRemoveValueAtIndex(array, 5);
  // With one element, inserting is valid at index 0 or 1. Index 3 would leave a gap, so the call
  // must change nothing.
  CFArrayInsertValueAtIndex(array, 3, a);
  EXPECT_EQ(CFArrayGetCount(array), 1);
  // Index 1 equals the count and is the first one out of range. CFIndex is signed, so the negative
  // side needs its own check.
  EXPECT_EQ(CFArrayGetValueAtIndex(array, 1), nullptr);
  EXPECT_EQ(CFArrayGetValueAtIndex(array, -1), nullptr);
  CFRelease(array);
  CFRelease(fixed);
  EXPECT_EQ(CFGetRetainCount(a), 1);
  CFRelease(a);
}

TEST(CFArray, SortIsStableAndUsesTheComparator) {
  const char* names[] = {"Film 10", "beta", "Film 9", "Alpha", "alpha"};
  CFMutableArrayRef array = CFArrayCreateMutable(kCFAllocatorDefault, 0, &kCFTypeArrayCallBacks);
  for (const char* n : names) {
    CFStringRef s = Str(n);
    CFArrayAppendValue(array, s);
    // The array's own retain keeps the string alive after this release.
    CFRelease(s);
  }
  // The last argument reaches CompareNames untouched as its options.
  CFArraySortValues(array, CFRangeMake(0, CFArrayGetCount(array)), CompareNames, reinterpret_cast<void*>(0x61));
  std::vector<std::string> sorted;
  for (CFIndex i = 0; i < CFArrayGetCount(array); ++i) sorted.push_back(Text(CFArrayGetValueAtIndex(array, i)));
  // "Alpha" and "alpha" tie under these options and keep their input order. "Film 9" comes before
  // "Film 10" because the digits compare as numbers; character by character, "1" would sort before
  // "9".
  EXPECT_EQ(sorted, (std::vector<std::string>{"Alpha", "alpha", "beta", "Film 9", "Film 10"}));
  CFRelease(array);
}

TEST(CFArray, SearchAndEqualityGoByValue) {
  CFStringRef a1 = Str("a"), a2 = Str("a"), b = Str("b");
  const void* values[] = {b, a1};
  CFArrayRef array = CFArrayCreate(kCFAllocatorDefault, values, 2, &kCFTypeArrayCallBacks);
  EXPECT_EQ(CFArrayGetFirstIndexOfValue(array, CFRangeMake(0, 2), a2), 1);
  // The second number of a range is a length, so this one covers index 0 alone, which holds b.
  EXPECT_FALSE(CFArrayContainsValue(array, CFRangeMake(0, 1), a2));
  const void* same[] = {b, a2};
  CFArrayRef other = CFArrayCreate(kCFAllocatorDefault, same, 2, &kCFTypeArrayCallBacks);
  EXPECT_TRUE(CFEqual(array, other));
  CFRelease(array);
  CFRelease(other);
  CFRelease(a1);
  CFRelease(a2);
  CFRelease(b);
}

TEST(CFArray, NullCallBacksHoldPlainPointers) {
  int x = 0, y = 0;
  CFMutableArrayRef array = CFArrayCreateMutable(kCFAllocatorDefault, 0, nullptr);
  CFArrayAppendValue(array, &x);
  CFArrayAppendValue(array, &y);
  // Without callbacks nothing is retained, so addresses of stack variables can be stored. Both
  // ints are 0, so finding &y at index 1 shows that pointers are compared, not contents.
  EXPECT_EQ(CFArrayGetValueAtIndex(array, 1), &y);
  EXPECT_EQ(CFArrayGetFirstIndexOfValue(array, CFRangeMake(0, 2), &y), 1);
  CFRelease(array);
}

TEST(CFDictionary, EnumeratesInInsertionOrderAndReplacesInPlace) {
  CFMutableDictionaryRef dict = CFDictionaryCreateMutable(kCFAllocatorDefault, 0, &kCFTypeDictionaryKeyCallBacks,
                                                          &kCFTypeDictionaryValueCallBacks);
  // Deliberately not alphabetical, so insertion order cannot be mistaken for sorted order.
  const char* keys[] = {"zeta", "alpha", "mid"};
  for (const char* k : keys) {
    CFStringRef key = Str(k);
    CFDictionarySetValue(dict, key, key);
    CFRelease(key);
  }
  CFStringRef replacement = Str("new");
  CFStringRef alpha = Str("alpha");  // equal to the stored key, not the same object
  // The stored key is found by equality, and its value changes without moving the entry from index
  // 1.
  CFDictionarySetValue(dict, alpha, replacement);
  CFDictionaryAddValue(dict, alpha, alpha);  // present: not added, not replaced

  // Stops the test on a wrong count, because the next call fills buffers sized for exactly three
  // entries.
  ASSERT_EQ(CFDictionaryGetCount(dict), 3);
  std::vector<const void*> k(3), v(3);
  CFDictionaryGetKeysAndValues(dict, k.data(), v.data());
  EXPECT_EQ(Text(k[0]), "zeta");
  EXPECT_EQ(Text(k[1]), "alpha");
  EXPECT_EQ(Text(v[1]), "new");
  EXPECT_EQ(Text(k[2]), "mid");
  // Compares pointers: the dictionary hands back the stored object itself, not an equal one.
  EXPECT_EQ(CFDictionaryGetValue(dict, alpha), replacement);

  CFDictionaryRemoveValue(dict, alpha);
  EXPECT_FALSE(CFDictionaryContainsKey(dict, alpha));
  EXPECT_EQ(CFDictionaryGetCount(dict), 2);
  EXPECT_EQ(CFGetRetainCount(replacement), 1);
  CFRelease(dict);
  CFRelease(replacement);
  CFRelease(alpha);
}

TEST(CFDictionary, CopiesShareValuesButNotChanges) {
  CFStringRef key = Str("key"), value = Str("value");
  const void* keys[] = {key};
  const void* values[] = {value};
  CFDictionaryRef fixed =
      CFDictionaryCreate(kCFAllocatorDefault, keys, values, 1, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
  CFDictionaryRemoveValue(const_cast<CFMutableDictionaryRef>(fixed), key);  // immutable: refused
  EXPECT_EQ(CFDictionaryGetCount(fixed), 1);

  CFMutableDictionaryRef copy = CFDictionaryCreateMutableCopy(kCFAllocatorDefault, 0, fixed);
  EXPECT_TRUE(CFEqual(copy, fixed));
  // These key callbacks retain a key rather than copy it, which is why using value as a key shows
  // in its retain count.
  CFDictionarySetValue(copy, value, key);
  EXPECT_EQ(CFDictionaryGetCount(fixed), 1);
  EXPECT_FALSE(CFEqual(copy, fixed));
  EXPECT_EQ(CFGetRetainCount(value), 4);  // held by both dictionaries, once as a key of the copy

  const void* found = nullptr;
  EXPECT_TRUE(CFDictionaryGetValueIfPresent(copy, key, &found));
  EXPECT_EQ(found, value);
  CFRelease(copy);
  CFRelease(fixed);
  EXPECT_EQ(CFGetRetainCount(key), 1);
  EXPECT_EQ(CFGetRetainCount(value), 1);
  CFRelease(key);
  CFRelease(value);
}

TEST(CFDictionary, MissingKeysAndWrongObjectsAnswerNothing) {
  CFMutableDictionaryRef dict = CFDictionaryCreateMutable(kCFAllocatorDefault, 0, &kCFTypeDictionaryKeyCallBacks,
                                                          &kCFTypeDictionaryValueCallBacks);
  EXPECT_EQ(CFDictionaryGetValue(dict, CFSTR("absent")), nullptr);
  EXPECT_EQ(CFDictionaryGetValue(nullptr, CFSTR("absent")), nullptr);
  // The cast hides a string behind the dictionary type, so the call has to check the object's real
  // type before reading a count from it.
  EXPECT_EQ(CFDictionaryGetCount(reinterpret_cast<CFDictionaryRef>(CFSTR("not a dictionary"))), 0);
  CFRelease(dict);
}

}  // namespace cfcollections
