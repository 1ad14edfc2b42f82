// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/CFPropertyList.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace plist {

// Checks the property list writer and reader, alone and against each other. A tree holding each
// supported kind of value is written to XML and read back, fixed documents test what the reader
// accepts, and a table of broken ones must each give null and a reason. The last test hands the
// writer trees it has to refuse. The small helpers build the trees and pass ownership along: a
// value created inside a call to Put or Append ends up owned by its container, so releasing the
// root frees the whole tree.
CFStringRef Str(const char* utf8) { return CFStringCreateWithCString(kCFAllocatorDefault, utf8, kCFStringEncodingUTF8); }

// T has to match the type constant, since the number is read through an untyped pointer: an int
// for the 32-bit type, a double for the 64-bit float.
template <class T>
CFNumberRef Num(CFNumberType type, T value) {
  return CFNumberCreate(kCFAllocatorDefault, type, &value);
}

// Stores value under key and gives up the caller's reference to both.
void Put(CFMutableDictionaryRef dict, const char* key, CFTypeRef value) {
  CFStringRef k = Str(key);
  CFDictionarySetValue(dict, k, value);
  // The dictionary has retained the key and the value by now, so dropping both references leaves
  // it as the owner.
  CFRelease(k);
  CFRelease(value);
}

// Uses up the caller's reference, so a freshly created value can be passed inline. A value still
// needed afterwards must be retained first or added with CFArrayAppendValue.
void Append(CFMutableArrayRef array, CFTypeRef value) {
  CFArrayAppendValue(array, value);
  CFRelease(value);
}

// The type callbacks make the dictionary retain its entries and compare them with CFEqual, which
// the comparison of whole trees relies on. The caller owns the result.
CFMutableDictionaryRef NewDict() {
  return CFDictionaryCreateMutable(kCFAllocatorDefault, 0, &kCFTypeDictionaryKeyCallBacks,
                                   &kCFTypeDictionaryValueCallBacks);
}

CFMutableArrayRef NewArray() { return CFArrayCreateMutable(kCFAllocatorDefault, 0, &kCFTypeArrayCallBacks); }

// The data object takes its own copy of the bytes, so a temporary string may be passed.
CFDataRef XML(const std::string& text) {
  return CFDataCreate(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(text.data()), CFIndex(text.size()));
}

// The length comes from the data object because its bytes carry no terminator.
std::string AsText(CFDataRef data) {
  return std::string(reinterpret_cast<const char*>(CFDataGetBytePtr(data)), std::size_t(CFDataGetLength(data)));
}

// Every kind of value, nested, with the awkward cases of each.
CFDictionaryRef SampleTree() {
  // The caller must release the returned root.
  CFMutableDictionaryRef root = NewDict();
  Put(root, "plain", Str("Vistagrab R31"));
  // Mixes UTF-8 sequences of one to four bytes. The four-byte one lies outside the 16-bit range
  // and takes a surrogate pair in UTF-16.
  Put(root, "unicode", Str("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\xB7 \xE6\x97\xA5\xE6\x9C\xAC"));
  // The text already contains "&amp;", so its ampersand must be escaped again or it would come
  // back as a bare "&". The sequence "]]>" is not allowed to stand unescaped in XML text.
  Put(root, "markup", Str("<a href=\"x\">&amp;</a> ]]>"));
  // An XML parser turns a literal CR LF into a single LF, so the carriage return survives only
  // when written as a character reference.
  Put(root, "whitespace", Str("  line one\r\nline\ttwo  "));
  Put(root, "empty", Str(""));
  Put(root, "\xC3\xBCnicode key", Str("value"));
  Put(root, "zero", Num(kCFNumberSInt32Type, 0));
  Put(root, "negative", Num(kCFNumberSInt32Type, -20480));
  // The magnitude of this value is one more than the largest positive 64-bit integer, so it cannot
  // be read as a positive number and then negated.
  Put(root, "min64", Num(kCFNumberSInt64Type, std::numeric_limits<std::int64_t>::min()));
  Put(root, "max64", Num(kCFNumberSInt64Type, std::numeric_limits<std::int64_t>::max()));
  Put(root, "large", Num(kCFNumberSInt64Type, std::int64_t(1) << 40));
  Put(root, "half", Num(kCFNumberFloat64Type, 0.5));
  Put(root, "tiny", Num(kCFNumberFloat64Type, -1e-300));
  // Has no short decimal form: 17 significant digits are needed to be sure of reading the same
  // double back.
  Put(root, "third", Num(kCFNumberFloat64Type, 1.0 / 3.0));
  Put(root, "wholeReal", Num(kCFNumberFloat64Type, 3.0));
  Put(root, "infinity", Num(kCFNumberFloat64Type, -std::numeric_limits<double>::infinity()));
  // A NaN is not equal to itself under ==, so the round trip passes only if CFEqual treats two NaN
  // numbers as equal.
  Put(root, "nan", Num(kCFNumberFloat64Type, std::nan("")));
  // Put releases what it is given, so the shared constant is retained first to keep the calls
  // balanced.
  Put(root, "yes", CFRetain(kCFBooleanTrue));
  Put(root, "no", CFRetain(kCFBooleanFalse));
  UInt8 bytes[256];
  for (int i = 0; i < 256; ++i) bytes[i] = UInt8(i);
  Put(root, "allBytes", CFDataCreate(kCFAllocatorDefault, bytes, 256));
  // Base64 works in groups of three bytes. 256 bytes leave one over and end in "==", two bytes end
  // in "=", and the empty data below has no groups at all.
  Put(root, "twoBytes", CFDataCreate(kCFAllocatorDefault, bytes + 254, 2));
  Put(root, "noBytes", CFDataCreate(kCFAllocatorDefault, bytes, 0));
  // Dates count seconds from the start of 2001. This is 2264 days of 86400 seconds plus 45296
  // seconds for 12:34:56; the next one lies 35430 days before that start.
  Put(root, "date", CFDateCreate(kCFAllocatorDefault, 195654896.0));     // 2007-03-15T12:34:56Z
  Put(root, "oldDate", CFDateCreate(kCFAllocatorDefault, -3061152000.0));  // 1904-01-01T00:00:00Z

  CFMutableArrayRef list = NewArray();
  Append(list, Str("first"));
  Append(list, Num(kCFNumberIntType, 2));
  CFMutableArrayRef inner = NewArray();
  // An empty dictionary and an empty array, nested two levels down, must come back as empty
  // containers of the same kind.
  Append(inner, NewDict());
  Append(inner, NewArray());
  Append(list, inner);
  CFMutableDictionaryRef brand = NewDict();
  Put(brand, "BRANDISO", Num(kCFNumberSInt32Type, 400));
  Put(brand, "BRANDFILEPATH", Str("/Profiles/UserNFP1"));
  Append(list, brand);
  Put(root, "list", list);
  return root;
}

TEST(CFPropertyList, RoundTripKeepsEveryValue) {
  CFDictionaryRef tree = SampleTree();
  CFDataRef xml = CFPropertyListCreateXMLData(kCFAllocatorDefault, tree);
  ASSERT_NE(xml, nullptr);
  CFStringRef error = nullptr;
  CFPropertyListRef back = CFPropertyListCreateFromXMLData(kCFAllocatorDefault, xml, kCFPropertyListImmutable, &error);
  ASSERT_NE(back, nullptr) << AsText(xml);
  // Success must leave the error untouched, so there is nothing to release.
  EXPECT_EQ(error, nullptr);
  EXPECT_TRUE(CFEqual(tree, back)) << AsText(xml);

  // Order of the entries is kept too.
  std::vector<const void*> a(std::size_t(CFDictionaryGetCount(tree))), b(a.size());
  // The null argument skips the values, which CFEqual has already compared. The keys are borrowed,
  // so both trees must live until the loop is done.
  CFDictionaryGetKeysAndValues(tree, a.data(), nullptr);
  CFDictionaryGetKeysAndValues(static_cast<CFDictionaryRef>(back), b.data(), nullptr);
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(CFEqual(a[i], b[i])) << i;

  CFRelease(back);
  CFRelease(xml);
  CFRelease(tree);
}

TEST(CFPropertyList, WritesTheDocumentForm) {
  CFMutableDictionaryRef root = NewDict();
  Put(root, "min64", Num(kCFNumberSInt64Type, std::numeric_limits<std::int64_t>::min()));
  Put(root, "date", CFDateCreate(kCFAllocatorDefault, 195654896.0));
  // The length of 4 leaves out the literal's terminator. "sca" encodes to "c2Nh" and the single
  // "n" to "bg==".
  Put(root, "data", CFDataCreate(kCFAllocatorDefault, reinterpret_cast<const UInt8*>("scan"), 4));
  Put(root, "real", Num(kCFNumberDoubleType, 2.5));
  Put(root, "markup", Str("a<b & c"));
  CFDataRef xml = CFPropertyListCreateXMLData(kCFAllocatorDefault, root);
  ASSERT_NE(xml, nullptr);
  const std::string text = AsText(xml);
  // Searching for fragments leaves indentation and line breaks free to change, while the element
  // forms and escapes stay fixed.
  for (const char* expected : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<plist version=\"1.0\">", "<dict>",
                            "<key>min64</key>", "<integer>-9223372036854775808</integer>",
                            "<date>2007-03-15T12:34:56Z</date>", "<data>c2Nhbg==</data>", "<real>2.5</real>",
                            "<string>a&lt;b &amp; c</string>", "</plist>"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  CFRelease(xml);
  CFRelease(root);
}

TEST(CFPropertyList, ReadsDocumentsWrittenElsewhere) {
  // The DOCTYPE names a host that cannot resolve, so the document has to be read without loading
  // its DTD. The rest uses forms a reader must tolerate: a comment, padding and a plus sign around
  // an integer, CDATA, an upper-case exponent and base64 broken over lines.
  CFDataRef xml = XML(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist SYSTEM \"http://localhost.invalid/plist.dtd\">\n"
      "<plist version=\"1.0\">\n<!-- the favourites -->\n<dict>\n"
      "  <key>Film 9</key>\n  <dict><key>FAVORITE_PROFILE_INDEX</key><integer> +12 </integer>"
      "<key>FAVORITE_CUSTOMCOLORTEMP</key><integer>5000</integer></dict>\n"
      "  <key>cdata</key><string><![CDATA[<raw>]]></string>\n"
      "  <key>exp</key><real>1E3</real>\n"
      "  <key>inf</key><real>+infinity</real>\n"
      "  <key>wrapped</key><data>\n\tc2Nh\n\tbg==\n</data>\n"
      "</dict>\n</plist>\n");
  CFStringRef error = nullptr;
  auto root = static_cast<CFDictionaryRef>(
      CFPropertyListCreateFromXMLData(kCFAllocatorDefault, xml, kCFPropertyListImmutable, &error));
  ASSERT_NE(root, nullptr);
  // Borrowed from root, like the other looked-up values here, so it is not released and must not
  // be used after root is.
  auto favourite = static_cast<CFDictionaryRef>(CFDictionaryGetValue(root, CFSTR("Film 9")));
  SInt32 index = 0;
  EXPECT_TRUE(CFNumberGetValue(static_cast<CFNumberRef>(CFDictionaryGetValue(favourite, CFSTR("FAVORITE_PROFILE_INDEX"))),
                               kCFNumberSInt32Type, &index));
  EXPECT_EQ(index, 12);
  char text[16];
  EXPECT_TRUE(CFStringGetCString(static_cast<CFStringRef>(CFDictionaryGetValue(root, CFSTR("cdata"))), text,
                                 sizeof text, kCFStringEncodingUTF8));
  EXPECT_STREQ(text, "<raw>");
  double d = 0;
  CFNumberGetValue(static_cast<CFNumberRef>(CFDictionaryGetValue(root, CFSTR("exp"))), kCFNumberDoubleType, &d);
  EXPECT_EQ(d, 1000.0);
  CFNumberGetValue(static_cast<CFNumberRef>(CFDictionaryGetValue(root, CFSTR("inf"))), kCFNumberDoubleType, &d);
  // The sign is checked as well, since isinf also accepts negative infinity.
  EXPECT_TRUE(std::isinf(d) && d > 0);
  auto data = static_cast<CFDataRef>(CFDictionaryGetValue(root, CFSTR("wrapped")));
  EXPECT_EQ(AsText(data), "scan");
  CFRelease(root);
  CFRelease(xml);
}

TEST(CFPropertyList, MutabilityFollowsTheOption) {
  CFDataRef xml = XML("<plist version=\"1.0\"><array><string>a</string></array></plist>");
  // The reader returns a pointer to const, so the cast is needed to try a change. Whether the
  // append then takes effect is decided by the option stored with the array, not by the pointer's
  // type.
  auto fixed = static_cast<CFMutableArrayRef>(const_cast<void*>(
      CFPropertyListCreateFromXMLData(kCFAllocatorDefault, xml, kCFPropertyListImmutable, nullptr)));
  auto changeable = static_cast<CFMutableArrayRef>(const_cast<void*>(
      CFPropertyListCreateFromXMLData(kCFAllocatorDefault, xml, kCFPropertyListMutableContainers, nullptr)));
  ASSERT_NE(fixed, nullptr);
  ASSERT_NE(changeable, nullptr);
  CFArrayAppendValue(fixed, CFSTR("b"));
  CFArrayAppendValue(changeable, CFSTR("b"));
  EXPECT_EQ(CFArrayGetCount(fixed), 1);
  EXPECT_EQ(CFArrayGetCount(changeable), 2);
  CFRelease(fixed);
  CFRelease(changeable);
  CFRelease(xml);
}

// The name becomes the end of the test's name, so it must be unique in the table and use nothing
// but letters and digits.
struct Malformed {
  const char* name;
  const char* xml;
};

// A new entry must make the reader return null and give a reason. Several sit just past a limit:
// the integer is the largest 64-bit value plus one, the date has the right shape but names 30
// February, and the badly padded base64 is seven characters long instead of a multiple of four.
// The lone byte C3 opens a two-byte UTF-8 sequence that never finishes.
const Malformed kMalformed[] = {
    {"NotXML", "this is not a property list"},
    {"Empty", ""},
    {"Unclosed", "<plist><dict><key>a</key><string>b</string></plist>"},
    {"KeyWithoutValue", "<plist><dict><key>a</key></dict></plist>"},
    {"ValueWithoutKey", "<plist><dict><string>a</string><string>b</string></dict></plist>"},
    {"UnknownElement", "<plist><dict><key>a</key><float>1</float></dict></plist>"},
    {"IntegerTooLarge", "<plist><integer>9223372036854775808</integer></plist>"},
    {"IntegerWithJunk", "<plist><integer>12abc</integer></plist>"},
    {"IntegerEmpty", "<plist><integer></integer></plist>"},
    {"RealWithJunk", "<plist><real>1.2.3</real></plist>"},
    {"DateNotInCalendar", "<plist><date>2007-02-30T00:00:00Z</date></plist>"},
    {"DateWrongShape", "<plist><date>2007-03-15 12:34:56</date></plist>"},
    {"DataNotBase64", "<plist><data>@@@@</data></plist>"},
    {"DataBadPadding", "<plist><data>c2Nhbg=</data></plist>"},
    {"TextBetweenEntries", "<plist><dict>stray<key>a</key><true/></dict></plist>"},
    {"TwoValues", "<plist><true/><false/></plist>"},
    {"NoValue", "<plist version=\"1.0\"></plist>"},
    {"BooleanWithText", "<plist><true>yes</true></plist>"},
    {"StringWithElement", "<plist><string>a<b/></string></plist>"},
    {"EntityReference", "<!DOCTYPE plist [<!ENTITY e \"expanded\">]><plist><string>&e;</string></plist>"},
    {"InvalidUTF8", "<plist><string>\xC3</string></plist>"},
    // The parser's message quotes the bad byte.
    {"MessageQuotesBytesThatAreNotUTF8", "<a><b></b\xFF></a>"},
};

// Adds nothing to the base; it gives the table's entry type a suite to run under.
class CFPropertyListMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(CFPropertyListMalformed, IsRefusedWithAReason) {
  CFDataRef xml = XML(GetParam().xml);
  CFStringRef error = nullptr;
  CFPropertyListRef list = CFPropertyListCreateFromXMLData(kCFAllocatorDefault, xml, kCFPropertyListImmutable, &error);
  EXPECT_EQ(list, nullptr);
  // Stops here if no reason was given, because the length call below needs a real string. For the
  // entry whose message quotes a bad byte, this also shows that the message still became a string.
  ASSERT_NE(error, nullptr);
  EXPECT_GT(CFStringGetLength(error), 0);
  CFRelease(list);
  CFRelease(error);
  CFRelease(xml);
}

// Names each run after its table entry instead of its index, so a failure points straight at the
// document.
INSTANTIATE_TEST_SUITE_P(Documents, CFPropertyListMalformed, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CFPropertyList, WriterRefusesWhatAPropertyListCannotHold) {
  // The key is a number, and a property list's key element can hold nothing but text.
  CFMutableDictionaryRef numberKey = NewDict();
  CFNumberRef one = Num(kCFNumberIntType, 1);
  CFDictionarySetValue(numberKey, one, one);
  CFRelease(one);

  CFMutableArrayRef withURL = NewArray();
  Append(withURL, CFURLCreateWithFileSystemPath(kCFAllocatorDefault, CFSTR("/tmp"), kCFURLPOSIXPathStyle, true));

  CFMutableArrayRef control = NewArray();
  // XML 1.0 has no way to write this control character, not even as a character reference, so
  // escaping cannot help.
  Append(control, Str("bell\x07"));

  CFMutableArrayRef loop = NewArray();
  // The array now holds and retains itself. The writer must notice the cycle instead of descending
  // for ever. The plain append is used because Append would give up the test's own reference,
  // which is needed below.
  CFArrayAppendValue(loop, loop);

  CFMutableArrayRef badDate = NewArray();
  // An infinite time matches no calendar date, so there is no text to write for it.
  Append(badDate, CFDateCreate(kCFAllocatorDefault, std::numeric_limits<double>::infinity()));

  for (CFTypeRef tree : {CFTypeRef(numberKey), CFTypeRef(withURL), CFTypeRef(control), CFTypeRef(loop),
                         CFTypeRef(badDate), CFTypeRef(nullptr)})
    EXPECT_EQ(CFPropertyListCreateXMLData(kCFAllocatorDefault, tree), nullptr);

  // While the array retains itself, releasing it would bring its count from 2 to 1 and never free
  // it.
  CFArrayRemoveAllValues(loop);  // break the cycle so it can be freed
  for (CFTypeRef tree : {CFTypeRef(numberKey), CFTypeRef(withURL), CFTypeRef(control), CFTypeRef(loop),
                         CFTypeRef(badDate)})
    CFRelease(tree);
}

}  // namespace plist
