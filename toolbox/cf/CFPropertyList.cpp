// SPDX-License-Identifier: GPL-3.0-or-later
// XML property lists, parsed and written with libxml2.

#include <toolbox/CFPropertyList.h>

#include "CFObject.h"
#include "CivilDays.h"

#include <libxml/parser.h>
#include <libxml/xmlwriter.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Converts XML property lists to trees of CF objects and back. For reading, libxml2 first builds
// the whole document, then TreeReader walks it recursively and returns one owned reference, or
// null along with the first failure and its line. For writing, TreeWriter walks the CF objects and
// sends elements to a libxml2 text writer over a memory buffer, whose bytes become the CFData only
// if each step succeeded. Both walks count depth from 0 at the top value and refuse anything
// deeper than this limit, which bounds the recursion on the stack.
constexpr int kMaxDepth = 512;
// CF times count from 1 January 2001. From 1970 to then is 31 years with 8 leap days, so 11323
// days of 86400 seconds.
constexpr double kSecondsFrom1970To2001 = 978307200.0;

// The once flag lets several threads make their first call together: one initialises libxml2 and
// the others wait for it to finish.
void InitLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { xmlInitParser(); });
}

// References released when the holder goes out of scope.
struct Owned {
  // Each entry stands for one reference that the holder must give back. Callers return before
  // pushing a null, so the destructor meets real objects only.
  std::vector<CFTypeRef> refs;
  ~Owned() {
    for (CFTypeRef r : refs) CFRelease(r);
  }
};

bool Is(const xmlNode* node, const char* name) { return std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0; }

// A null or empty text counts as blank. The four characters tested are the ones XML treats as
// white space.
bool IsBlank(const xmlChar* text) {
  for (; text && *text; ++text)
    if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
  return true;
}

// Once a first non-blank character is found, a last one must exist too, so the length cannot go
// wrong. For "\n 42 " first is 2 and the last is 3, which gives two characters.
std::string Trim(const std::string& s) {
  const std::size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// ---- Base64 ----
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and cuts them into four groups of six. A missing byte counts as
// zero and its character becomes padding: the single byte 0x41 gives v = 0x410000, the indexes 16
// and 16, and so "QQ==".
std::string EncodeBase64(const UInt8* p, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; i += 3) {
    const UInt32 v = (UInt32(p[i]) << 16) | (i + 1 < n ? UInt32(p[i + 1]) << 8 : 0) | (i + 2 < n ? p[i + 2] : 0);
    out.push_back(kBase64[(v >> 18) & 63]);
    out.push_back(kBase64[(v >> 12) & 63]);
    out.push_back(i + 1 < n ? kBase64[(v >> 6) & 63] : '=');
    out.push_back(i + 2 < n ? kBase64[v & 63] : '=');
    // A line holds 19 groups of four. The second test keeps a break off the end: 57 bytes fill one
    // line with nothing after it, while a 58th byte brings the break.
    if ((i / 3 + 1) % 19 == 0 && i + 3 < n) out.push_back('\n');  // lines of 76 characters
  }
  return out;
}

// Collects six bits per character and emits three bytes after every fourth. White space may stand
// anywhere. On failure the output may already hold some bytes, so the caller must drop it.
bool DecodeBase64(const std::string& text, std::vector<UInt8>* out) {
  UInt32 bits = 0;
  int count = 0, padding = 0;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    // strchr also finds the terminating zero of the table, so a zero byte in the text has to be
    // kept out or it would count as index 64.
    const char* at = c ? std::strchr(kBase64, c) : nullptr;
    if (!at || padding) return false;  // only padding may follow padding
    bits = (bits << 6) | UInt32(at - kBase64);
    if (++count == 4) {
      out->push_back(UInt8(bits >> 16));
      out->push_back(UInt8(bits >> 8));
      out->push_back(UInt8(bits));
      bits = 0;
      count = 0;
    }
  }
  // One leftover character has only six bits, too few for a byte. Padding may be left out, but if
  // present it must complete the group: "QQ" and "QQ==" pass, "QQ=" does not.
  if (count == 1 || padding > 2 || (padding && (count + padding) % 4 != 0)) return false;
  // Two characters carry 12 bits, of which the low four are filler: "QQ" gives 1040, and shifted
  // right by 4 that is 65, or 0x41.
  if (count == 2) out->push_back(UInt8(bits >> 4));
  // Three characters carry 18 bits: two bytes and two filler bits, which are dropped.
  if (count == 3) {
    out->push_back(UInt8(bits >> 10));
    out->push_back(UInt8(bits >> 2));
  }
  return true;
}

// ---- Reading ----
class TreeReader {
 public:
  explicit TreeReader(bool mutableContainers) : mutable_(mutableContainers) {}
  const std::string& error() const { return error_; }

  // Returns a reference the caller must release, or null after a failure has been recorded.
  // Containers call back into this with depth + 1.
  CFTypeRef Value(const xmlNode* node, int depth) {
    if (depth > kMaxDepth) return Fail(node, "nesting too deep");
    if (Is(node, "dict")) return Dictionary(node, depth);
    if (Is(node, "array")) return Array(node, depth);
    if (Is(node, "true") || Is(node, "false")) {
      std::string text;
      if (!Text(node, &text)) return nullptr;
      if (!Trim(text).empty()) return Fail(node, "a boolean holds text");
      // The shared constants are returned without a retain, although the caller will release them
      // like any other value. This rests on constants being immortal objects, for which release
      // does nothing.
      return Is(node, "true") ? kCFBooleanTrue : kCFBooleanFalse;
    }
    // The text is gathered before the element's name is fully checked, so an unknown element with
    // child elements is reported as having unexpected content, not as unknown.
    std::string text;
    if (!Text(node, &text)) return nullptr;
    // A string keeps its outer white space, since that is part of the value; the numbers and the
    // date are trimmed first.
    if (Is(node, "string")) return String(node, text);
    if (Is(node, "integer")) return Integer(node, Trim(text));
    if (Is(node, "real")) return Real(node, Trim(text));
    if (Is(node, "date")) return Date(node, Trim(text));
    if (Is(node, "data")) {
      std::vector<UInt8> bytes;
      if (!DecodeBase64(text, &bytes)) return Fail(node, "data is not base64");
      return CFDataCreate(kCFAllocatorDefault, bytes.data(), CFIndex(bytes.size()));
    }
    return Fail(node, "unknown element <" + std::string(reinterpret_cast<const char*>(node->name)) + ">");
  }

  // The element children of a node; false when it also holds text or
  // anything else.
  bool Elements(const xmlNode* node, std::vector<const xmlNode*>* out) {
    for (const xmlNode* c = node->children; c; c = c->next) {
      if (c->type == XML_ELEMENT_NODE) {
        out->push_back(c);
      } else if (c->type != XML_COMMENT_NODE && c->type != XML_PI_NODE &&
                 !(c->type == XML_TEXT_NODE && IsBlank(c->content))) {
        // The message takes its line from the offending child, which may be far below the start of
        // the container.
        Fail(c, "unexpected content in <" + std::string(reinterpret_cast<const char*>(node->name)) + ">");
        return false;
      }
    }
    return true;
  }

  // Only the first message is kept, so a later one cannot hide the real cause. The nullptr_t
  // result converts to any pointer type, which lets callers record and return in one statement.
  std::nullptr_t Fail(const xmlNode* node, const std::string& what) {
    if (error_.empty()) error_ = "line " + std::to_string(xmlGetLineNo(node)) + ": " + what;
    return nullptr;
  }

 private:
  // The text of a scalar element; entity references and child elements are refused.
  bool Text(const xmlNode* node, std::string* out) {
    // The pieces are joined because a comment splits the text into several nodes: "ab", a comment
    // and "cd" read as "abcd".
    for (const xmlNode* c = node->children; c; c = c->next) {
      if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
        if (c->content) out->append(reinterpret_cast<const char*>(c->content));
      } else if (c->type != XML_COMMENT_NODE && c->type != XML_PI_NODE) {
        Fail(c, "unexpected content in <" + std::string(reinterpret_cast<const char*>(node->name)) + ">");
        return false;
      }
    }
    return true;
  }

  CFTypeRef String(const xmlNode* node, const std::string& text) {
    CFStringRef s = cf::MakeString(text);
    return s ? s : Fail(node, "text is not UTF-8");
  }

  CFTypeRef Integer(const xmlNode* node, const std::string& text) {
    const char* first = text.c_str();
    const char* last = first + text.size();
    // from_chars takes a minus sign but no plus sign, so a leading plus is skipped here.
    if (first != last && *first == '+') ++first;
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(first, last, v);
    // The whole text must be used up, so "12x" fails, and so does "0x1F", where parsing stops
    // after the 0. A value beyond 64 bits sets ec and is refused, not clipped.
    if (ec != std::errc() || end != last || text.empty()) return Fail(node, "not a 64-bit integer: " + text);
    return CFNumberCreate(kCFAllocatorDefault, kCFNumberSInt64Type, &v);
  }

  CFTypeRef Real(const xmlNode* node, const std::string& text) {
    const char* first = text.c_str();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    double v = 0;
    // from_chars ignores the locale and also accepts "nan" and "infinity", so the special values
    // that TreeWriter::Number writes can be read back. A number too large for a double is refused.
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last || text.empty()) return Fail(node, "not a real number: " + text);
    return CFNumberCreate(kCFAllocatorDefault, kCFNumberFloat64Type, &v);
  }

  CFTypeRef Date(const xmlNode* node, const std::string& text) {
    // YYYY-MM-DDTHH:MM:SSZ
    static const char kShape[] = "dddd-dd-ddTdd:dd:ddZ";
    // The length is compared without the terminator of kShape, so exactly 20 characters pass. It
    // also keeps the loop below inside kShape.
    bool ok = text.size() == sizeof kShape - 1;
    for (std::size_t i = 0; ok && i < text.size(); ++i)
      ok = kShape[i] == 'd' ? (text[i] >= '0' && text[i] <= '9') : text[i] == kShape[i];
    // Call this only after the shape has matched: then each field is known to be digits and stoi
    // cannot throw.
    auto field = [&](std::size_t at, std::size_t n) { return std::stoi(text.substr(at, n)); };
    if (ok) {
      const int y = field(0, 4), mo = field(5, 2), d = field(8, 2), h = field(11, 2), mi = field(14, 2), s = field(17, 2);
      SInt64 checkY, checkM, checkD;
      // The upper limit of the day depends on month and year, so it is left to the round trip
      // below.
      ok = mo >= 1 && mo <= 12 && d >= 1 && h < 24 && mi < 60 && s < 60;
      if (ok) {
        // Converting to a day number and back must return the same month and day. A day that the
        // month lacks cannot survive this, because no day number stands for it.
        const SInt64 days = toolbox::DaysFromCivil(y, mo, d);
        toolbox::CivilFromDays(days, &checkY, &checkM, &checkD);
        ok = checkM == mo && checkD == d;  // no 31 February
        if (ok) {
          // Shifts from the 1970 epoch to the CF one: 2001-01-01T00:00:01Z is 11323 days and 1
          // second, which leaves 1.0.
          const double at = double(days) * 86400.0 + h * 3600.0 + mi * 60.0 + s - kSecondsFrom1970To2001;
          return CFDateCreate(kCFAllocatorDefault, at);
        }
      }
    }
    return Fail(node, "not a date: " + text);
  }

  CFTypeRef Array(const xmlNode* node, int depth) {
    std::vector<const xmlNode*> items;
    if (!Elements(node, &items)) return nullptr;
    // Holds the finished items, so a failure halfway releases them. After success the array has
    // its own references through the callbacks, and these are given back as well.
    Owned values;
    for (const xmlNode* item : items) {
      CFTypeRef v = Value(item, depth + 1);
      if (!v) return nullptr;
      values.refs.push_back(v);
    }
    if (!mutable_)
      return CFArrayCreate(kCFAllocatorDefault, values.refs.data(), CFIndex(values.refs.size()), &kCFTypeArrayCallBacks);
    CFMutableArrayRef array = CFArrayCreateMutable(kCFAllocatorDefault, 0, &kCFTypeArrayCallBacks);
    for (CFTypeRef v : values.refs) CFArrayAppendValue(array, v);
    return array;
  }

  CFTypeRef Dictionary(const xmlNode* node, int depth) {
    std::vector<const xmlNode*> items;
    if (!Elements(node, &items)) return nullptr;
    // With an even number of children, items[i + 1] below is always there.
    if (items.size() % 2 != 0) return Fail(node, "a key without a value");
    Owned keys, values;
    for (std::size_t i = 0; i < items.size(); i += 2) {
      if (!Is(items[i], "key")) return Fail(items[i], "a dictionary entry does not start with <key>");
      std::string text;
      if (!Text(items[i], &text)) return nullptr;
      CFTypeRef key = String(items[i], text);
      if (!key) return nullptr;
      // The key is handed to its holder before the value is read, so it is released if the value
      // fails. Both lists grow in step, and equal indexes form a pair.
      keys.refs.push_back(key);
      CFTypeRef v = Value(items[i + 1], depth + 1);
      if (!v) return nullptr;
      values.refs.push_back(v);
    }
    CFMutableDictionaryRef dict =
        CFDictionaryCreateMutable(kCFAllocatorDefault, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
    // Setting replaces, so when a key occurs twice the later value wins.
    for (std::size_t i = 0; i < keys.refs.size(); ++i) CFDictionarySetValue(dict, keys.refs[i], values.refs[i]);
    if (mutable_) return dict;
    // The filled dictionary is mutable, so an immutable result needs a copy; the working one is
    // then released and the copy alone is returned.
    CFDictionaryRef frozen = CFDictionaryCreateCopy(kCFAllocatorDefault, dict);
    CFRelease(dict);
    return frozen;
  }

  // Applies to the arrays and dictionaries at every level; the other values are created the same
  // way in both cases.
  const bool mutable_;
  // Empty means that nothing has failed yet; Fail and the entry point both test for this.
  std::string error_;
};

// ---- Writing ----
bool XMLCanCarry(const std::string& utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    // XML 1.0 has no way to write these control characters, not even escaped. Refusing the zero
    // byte also matters because Element takes a C string and would cut the text there.
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    // U+FFFE and U+FFFF (EF BF BE, EF BF BF) are not XML characters.
    if (c == 0xEF && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(utf8[i + 2]) & 0xFE) == 0xBE)
      return false;
  }
  return true;
}

class TreeWriter {
 public:
  explicit TreeWriter(xmlTextWriterPtr w) : w_(w) {}

  // False means that the value or something inside it has no XML form, or that the writer failed.
  // Elements may then be left open in the output, so the caller must throw it away.
  bool Value(CFTypeRef v, int depth) {
    if (depth > kMaxDepth) return false;
    const CFTypeID type = CFGetTypeID(v);
    if (type == CFStringGetTypeID()) return Text("string", static_cast<CFStringRef>(v));
    if (type == CFBooleanGetTypeID())
      return Element(CFBooleanGetValue(static_cast<CFBooleanRef>(v)) ? "true" : "false", nullptr);
    if (type == CFNumberGetTypeID()) return Number(static_cast<CFNumberRef>(v));
    if (type == CFDataGetTypeID()) {
      auto d = static_cast<CFDataRef>(v);
      return Element("data", EncodeBase64(CFDataGetBytePtr(d), std::size_t(CFDataGetLength(d))).c_str());
    }
    if (type == CFDateGetTypeID()) return Date(CFDateGetAbsoluteTime(static_cast<CFDateRef>(v)));
    if (type == CFArrayGetTypeID()) return Array(static_cast<CFArrayRef>(v), depth);
    if (type == CFDictionaryGetTypeID()) return Dictionary(static_cast<CFDictionaryRef>(v), depth);
    return false;
  }

 private:
  bool Element(const char* name, const char* content) {
    const auto* n = reinterpret_cast<const xmlChar*>(name);
    // Null content asks for an empty element, as the booleans need. Other content goes through the
    // writer, which escapes markup characters.
    if (!content) return xmlTextWriterStartElement(w_, n) >= 0 && xmlTextWriterEndElement(w_) >= 0;
    return xmlTextWriterWriteElement(w_, n, reinterpret_cast<const xmlChar*>(content)) >= 0;
  }

  // The text is converted and checked before anything is written, and a string that cannot be
  // carried fails the whole list instead of being altered.
  bool Text(const char* name, CFStringRef s) {
    std::string utf8;
    return cf::ToUTF8(s, &utf8) && XMLCanCarry(utf8) && Element(name, utf8.c_str());
  }

  bool Number(CFNumberRef n) {
    char text[64];
    char* end;
    if (CFNumberIsFloatType(n)) {
      double d = 0;
      CFNumberGetValue(n, kCFNumberFloat64Type, &d);
      if (std::isnan(d)) return Element("real", "nan");
      if (std::isinf(d)) return Element("real", d > 0 ? "+infinity" : "-infinity");
      // to_chars gives the shortest digits that read back as the same double, whatever the locale:
      // 0.1 stays "0.1". One byte of the buffer is held back for the terminator.
      end = std::to_chars(text, text + sizeof text - 1, d).ptr;
      *end = '\0';
      return Element("real", text);
    }
    std::int64_t i = 0;
    CFNumberGetValue(n, kCFNumberSInt64Type, &i);
    end = std::to_chars(text, text + sizeof text - 1, i).ptr;
    *end = '\0';
    return Element("integer", text);
  }

  bool Date(CFAbsoluteTime at) {
    // NaN and the infinities must go first, as they have no calendar date and could not be cast to
    // an integer.
    if (!std::isfinite(at)) return false;
    // Fractions are dropped towards the past, also before 1970: half a second before the epoch
    // becomes -1, not 0.
    const double unixSeconds = std::floor(at + kSecondsFrom1970To2001);
    if (std::fabs(unixSeconds) > 1e15) return false;  // far beyond four-digit years
    const auto whole = static_cast<long>(unixSeconds);
    long days = whole / 86400, rest = whole % 86400;
    // Division rounds towards zero, so times before 1970 leave a negative rest. For -1 second,
    // days is 0 and rest is -1; this turns them into day -1 and 86399, which is 23:59:59.
    if (rest < 0) {
      rest += 86400;
      --days;
    }
    SInt64 y, m, d;
    toolbox::CivilFromDays(days, &y, &m, &d);
    // The form has exactly four digits for the year and no sign, and TreeReader::Date accepts no
    // other.
    if (y < 0 || y > 9999) return false;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02ld:%02ld:%02ldZ", int(y), int(m), int(d), rest / 3600,
                  rest / 60 % 60, rest % 60);
    return Element("date", text);
  }

  bool Array(CFArrayRef a, int depth) {
    if (xmlTextWriterStartElement(w_, BAD_CAST "array") < 0) return false;
    for (CFIndex i = 0; i < CFArrayGetCount(a); ++i)
      if (!Value(CFArrayGetValueAtIndex(a, i), depth + 1)) return false;
    return xmlTextWriterEndElement(w_) >= 0;
  }

  bool Dictionary(CFDictionaryRef d, int depth) {
    const std::size_t count = std::size_t(CFDictionaryGetCount(d));
    std::vector<const void*> keys(count), values(count);
    // Fills both arrays in the same order, so equal indexes form a pair. Entries are written in
    // that order, without sorting. The references stay the dictionary's own.
    CFDictionaryGetKeysAndValues(d, keys.data(), values.data());
    if (xmlTextWriterStartElement(w_, BAD_CAST "dict") < 0) return false;
    for (std::size_t i = 0; i < count; ++i) {
      if (CFGetTypeID(keys[i]) != CFStringGetTypeID()) return false;
      if (!Text("key", static_cast<CFStringRef>(keys[i])) || !Value(values[i], depth + 1)) return false;
    }
    return xmlTextWriterEndElement(w_) >= 0;
  }

  // Borrowed: CFPropertyListCreateXMLData creates the writer and frees it.
  xmlTextWriterPtr w_;
};

void SetError(CFStringRef* errorString, const std::string& text) {
  // The parser's messages quote the input, which need not be UTF-8.
  if (errorString) *errorString = cf::MakeStringLeniently(text);
}

}  // namespace

// The caller owns the result and any error string. The document and the parser context are freed
// on success and failure alike once they exist.
CFPropertyListRef CFPropertyListCreateFromXMLData(CFAllocatorRef, CFDataRef xmlData, CFOptionFlags mutabilityOption,
                                                  CFStringRef* errorString) {
  if (errorString) *errorString = nullptr;
  // libxml2 takes the size as an int, so longer data must be refused before the cast below.
  if (CFGetTypeID(xmlData) != CFDataGetTypeID() || CFDataGetLength(xmlData) > 0x7FFFFFFF) {
    SetError(errorString, "no XML data");
    return nullptr;
  }
  InitLibrary();
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (!context) {
    SetError(errorString, "out of memory");
    return nullptr;
  }
  // Parser messages are not printed but stay in the context for the error branch. CDATA sections
  // arrive as plain text nodes. Entity substitution is not asked for, so references to declared
  // entities stay as nodes, which the reader refuses.
  xmlDocPtr doc = xmlCtxtReadMemory(context, reinterpret_cast<const char*>(CFDataGetBytePtr(xmlData)),
                                    int(CFDataGetLength(xmlData)), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA);
  CFTypeRef result = nullptr;
  if (!doc) {
    // The error belongs to the context, so its text must be copied before the context is freed.
    const xmlError* e = xmlCtxtGetLastError(context);
    std::string message = e && e->message ? Trim(std::string(e->message).substr(0, std::string(e->message).find('\n'))) : "not well-formed XML";
    SetError(errorString, "line " + std::to_string(e ? e->line : 0) + ": " + message);
  } else {
    // Any option other than the immutable one gives mutable containers.
    TreeReader reader(mutabilityOption != kCFPropertyListImmutable);
    const xmlNode* root = xmlDocGetRootElement(doc);
    const xmlNode* top = root;
    // The wrapper is optional: a document whose root is directly a <dict> or another value is read
    // as well.
    if (root && Is(root, "plist")) {
      std::vector<const xmlNode*> children;
      top = reader.Elements(root, &children) && children.size() == 1 ? children[0] : nullptr;
      // Elements has already recorded its own message if it failed, so this one covers only a
      // wrong number of children.
      if (!top && reader.error().empty()) reader.Fail(root, "<plist> must hold exactly one value");
    }
    if (top) result = reader.Value(top, 0);
    if (!result) SetError(errorString, reader.error().empty() ? "no property list" : reader.error());
    xmlFreeDoc(doc);
  }
  xmlFreeParserCtxt(context);
  return result;
}

CFDataRef CFPropertyListCreateXMLData(CFAllocatorRef, CFPropertyListRef propertyList) {
  if (!propertyList) return nullptr;
  InitLibrary();
  xmlBufferPtr buffer = xmlBufferCreate();
  if (!buffer) return nullptr;
  CFDataRef result = nullptr;
  if (xmlTextWriterPtr w = xmlNewTextWriterMemory(buffer, 0)) {
    // The chain stops at the first failing step, and ok then keeps the incomplete buffer from
    // being returned.
    bool ok = xmlTextWriterSetIndent(w, 1) >= 0 && xmlTextWriterSetIndentString(w, BAD_CAST "\t") >= 0 &&
              xmlTextWriterStartDocument(w, "1.0", "UTF-8", nullptr) >= 0 &&
              xmlTextWriterStartElement(w, BAD_CAST "plist") >= 0 &&
              xmlTextWriterWriteAttribute(w, BAD_CAST "version", BAD_CAST "1.0") >= 0 &&
              TreeWriter(w).Value(propertyList, 0) && xmlTextWriterEndDocument(w) >= 0;
    xmlFreeTextWriter(w);  // flushes into the buffer
    if (ok) result = CFDataCreate(kCFAllocatorDefault, xmlBufferContent(buffer), CFIndex(xmlBufferLength(buffer)));
  }
  // The writer does not own the buffer, so it is freed separately, after CFDataCreate has copied
  // the bytes.
  xmlBufferFree(buffer);
  return result;
}
