// SPDX-License-Identifier: GPL-3.0-or-later
// Lexer and parser of the resource source format: each resource is a list of
// fields, each field appends its big-endian bytes to the resource's data.
#include "Rescomp.h"

#include <toolbox/Files.h>
#include <toolbox/Resources.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

namespace rescomp {
namespace {

// Compiles resource source text into CompiledResource records. CompileSource reads the whole file
// and runs a Parser over it; the Parser looks one token ahead, pulling tokens from its Lexer as it
// goes, and its field handlers append bytes to the resource being built. Lists, arrays and icons
// collect their contents in separate strings first, because the count or length written before
// them is known only at the end. A source error is thrown as a CompileError with its line and
// caught in CompileSource, which makes the message; resources completed before the error stay in
// the caller's list.
struct CompileError {
  int line;
  std::string message;
};

// Char is text in single quotes, used for type codes and icon colour keys, and String is text in
// double quotes. Keywords have no kind of their own: they arrive as Ident and the parser compares
// their text. End is what a default Token holds, so Next returns one untouched at the end of the
// input.
enum class Tok { End, Ident, Number, String, Char, Punct };

struct Token {
  Tok kind = Tok::End;
  std::string text;  // identifier, punctuation, or the bytes of a string (Mac Roman)
  std::int64_t value = 0;
  int line = 1;
};

// Larger magnitudes than any field can hold; keeps the arithmetic exact.
constexpr std::int64_t kNumberLimit = std::int64_t(1) << 40;

// Lines are counted in SkipSpace alone, which is enough because no token can contain a raw line
// break: Quoted rejects one.
class Lexer {
 public:
  explicit Lexer(const std::string& text) : s_(text) {}

  Token Next() {
    SkipSpace();
    Token t;
    // Taken after the space is skipped, so an error names the line the token stands on and not the
    // one where the previous token ended.
    t.line = line_;
    if (p_ >= s_.size()) return t;
    const char c = s_[p_];
    if (IsIdentStart(c)) {
      t.kind = Tok::Ident;
      while (p_ < s_.size() && (IsIdentStart(s_[p_]) || IsDigit(s_[p_]))) t.text += s_[p_++];
    } else if (IsDigit(c) || (c == '-' && p_ + 1 < s_.size() && IsDigit(s_[p_ + 1]))) {
      // A minus sign belongs to the number only when a digit follows directly; otherwise it ends
      // up as an unexpected character.
      t.kind = Tok::Number;
      t.value = Number();
    } else if (c == '"' || c == '\'') {
      t.kind = c == '"' ? Tok::String : Tok::Char;
      t.text = Quoted(c);
    } else if (std::string("(){}[],;").find(c) != std::string::npos) {
      t.kind = Tok::Punct;
      t.text = c;
      ++p_;
    } else {
      throw CompileError{line_, std::string("unexpected character '") + c + "'"};
    }
    return t;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
  static int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  void SkipSpace() {
    while (p_ < s_.size()) {
      if (s_[p_] == '\n') {
        ++line_;
        ++p_;
      } else if (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\r') {
        ++p_;
      } else if (s_.compare(p_, 2, "//") == 0) {
        while (p_ < s_.size() && s_[p_] != '\n') ++p_;
      } else if (s_.compare(p_, 2, "/*") == 0) {
        // By the time the end of the text is reached line_ has moved on, so the error needs the
        // line where the comment opened.
        const int start = line_;
        p_ += 2;
        while (p_ < s_.size() && s_.compare(p_, 2, "*/") != 0) line_ += s_[p_++] == '\n';
        if (p_ >= s_.size()) throw CompileError{start, "unterminated comment"};
        p_ += 2;
      } else {
        return;
      }
    }
  }

  std::int64_t Number() {
    const bool negative = s_[p_] == '-';
    if (negative) ++p_;
    int base = 10;
    if (s_.compare(p_, 2, "0x") == 0 || s_.compare(p_, 2, "0X") == 0) {
      base = 16;
      p_ += 2;
    }
    std::int64_t v = 0;
    std::size_t digits = 0;
    while (p_ < s_.size()) {
      const int d = HexValue(s_[p_]);
      if (d < 0 || d >= base) break;
      v = v * base + d;
      // Checked after each digit, so v is at most 2^40 before the next multiplication and the
      // product stays far below the 64-bit limit.
      if (v > kNumberLimit) throw CompileError{line_, "number too large"};
      ++p_;
      ++digits;
    }
    // Catches "0x" with nothing after it, and a number that runs into a letter: 12ab stops at the
    // a, which is no decimal digit, and is refused instead of being read as 12 followed by a name.
    if (digits == 0 || (p_ < s_.size() && IsIdentStart(s_[p_])))
      throw CompileError{line_, "malformed number"};
    return negative ? -v : v;
  }

  // Text between quotes: UTF-8 runs become Mac Roman, escapes give bytes as
  // they are.
  std::string Quoted(char quote) {
    ++p_;
    std::string out, run;
    // Plain characters gather in run because a UTF-8 character of several bytes converts only as a
    // whole. Flushing before each escape and at the end keeps the order and lets escape bytes skip
    // the conversion.
    auto flush = [&] {
      std::string roman;
      if (!TBUTF8ToMacRoman(run, &roman))
        throw CompileError{line_, "text that is not UTF-8 or has no Mac Roman form"};
      out += roman;
      run.clear();
    };
    while (true) {
      // A raw line break ends the text with an error; long text is written as several quoted
      // pieces, which Text joins.
      if (p_ >= s_.size() || s_[p_] == '\n') throw CompileError{line_, "unterminated text"};
      const char c = s_[p_++];
      if (c == quote) break;
      if (c != '\\') {
        run += c;
        continue;
      }
      flush();
      if (p_ >= s_.size()) throw CompileError{line_, "unterminated text"};
      const char e = s_[p_++];
      switch (e) {
        case 'n':
        case 'r': out += '\r'; break;  // the system's line break is a carriage return
        case 't': out += '\t'; break;
        // Takes the one digit only: \012 gives a NUL followed by the characters 1 and 2.
        case '0': out += '\0'; break;
        case '\\':
        case '"':
        case '\'': out += e; break;
        case 'x': {
          // Exactly two digits are read, so \x41B is the byte 0x41 followed by the letter B.
          const int hi = p_ < s_.size() ? HexValue(s_[p_]) : -1;
          const int lo = p_ + 1 < s_.size() ? HexValue(s_[p_ + 1]) : -1;
          if (hi < 0 || lo < 0) throw CompileError{line_, "\\x needs two hexadecimal digits"};
          out += static_cast<char>(hi * 16 + lo);
          p_ += 2;
          break;
        }
        default: throw CompileError{line_, std::string("unknown escape \\") + e};
      }
    }
    flush();
    return out;
  }

  const std::string& s_;
  std::size_t p_ = 0;
  int line_ = 1;
};

// Writes the low `bytes` bytes of v, highest first. Negative values arrive converted to unsigned,
// so -2 in two bytes becomes FF FE.
void PutBE(std::string* data, std::uint64_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) data->push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// tok_ is the next token not yet consumed: the constructor loads the first one, and each handler
// leaves tok_ just past what it has read. Results go straight into the caller's vectors, which may
// already hold the resources of earlier sources.
class Parser {
 public:
  Parser(const std::string& path, const std::string& text, std::vector<CompiledResource>* out,
         std::vector<std::string>* deps)
      : path_(path), lex_(text), out_(out), deps_(deps) {
    Advance();
  }

  void File() {
    while (tok_.kind != Tok::End) {
      if (!IsWord("resource")) Fail("expected 'resource'");
      Resource();
    }
  }

 private:
  // Reports the line of the current token, so a check that should name the offending token has to
  // come before Advance, as in Integer.
  [[noreturn]] void Fail(const std::string& message) { throw CompileError{tok_.line, message}; }

  void Advance() { tok_ = lex_.Next(); }
  bool IsWord(const char* w) const { return tok_.kind == Tok::Ident && tok_.text == w; }
  bool IsPunct(char c) const { return tok_.kind == Tok::Punct && tok_.text[0] == c; }
  void Expect(char c) {
    if (!IsPunct(c)) Fail(std::string("expected '") + c + "'");
    Advance();
  }
  bool Accept(char c) {
    if (!IsPunct(c)) return false;
    Advance();
    return true;
  }

  std::int64_t Integer(std::int64_t lo, std::int64_t hi, const char* what) {
    if (tok_.kind != Tok::Number) Fail(std::string("expected ") + what);
    const std::int64_t v = tok_.value;
    if (v < lo || v > hi)
      Fail(std::string(what) + " " + std::to_string(v) + " out of range " + std::to_string(lo) + ".." +
           std::to_string(hi));
    Advance();
    return v;
  }

  // Adjacent quoted texts join into one.
  std::string Text() {
    if (tok_.kind != Tok::String) Fail("expected quoted text");
    std::string s;
    while (tok_.kind == Tok::String) {
      s += tok_.text;
      Advance();
    }
    return s;
  }

  OSType FourChars() {
    // The size is counted in Mac Roman bytes after escapes are resolved, so '\x00abc' is a valid
    // code.
    if (tok_.kind != Tok::Char || tok_.text.size() != 4) Fail("expected a four-character code such as 'TEXT'");
    OSType t = 0;
    for (unsigned char c : tok_.text) t = (t << 8) | c;
    Advance();
    return t;
  }

  void Resource() {
    // Kept because tok_ moves on while the body is parsed; both `where` and the duplicate error
    // name the line of the word 'resource'.
    const int line = tok_.line;
    Advance();
    CompiledResource r;
    r.where = path_ + ":" + std::to_string(line);
    r.type = FourChars();
    Expect('(');
    r.id = SInt16(Integer(-32768, 32767, "resource ID"));
    while (Accept(',')) {
      // Only the first quoted name is taken; a second one falls through to the attribute search
      // and fails there.
      if (tok_.kind == Tok::String && !r.name) {
        std::string name = Text();
        if (name.size() > 255) Fail("resource name longer than 255 bytes");
        r.name = std::move(name);
        continue;
      }
      struct Attr {
        const char* word;
        UInt8 bit;
      } static const attrs[] = {{"sysheap", resSysHeap},   {"purgeable", resPurgeable}, {"locked", resLocked},
                                {"protected", resProtected}, {"preload", resPreload}};
      bool known = false;
      for (const Attr& a : attrs)
        if (IsWord(a.word)) {
          r.attrs |= a.bit;
          known = true;
        }
      if (!known) Fail("expected a resource name or an attribute (sysheap, purgeable, locked, protected, preload)");
      Advance();
    }
    Expect(')');
    Expect('{');
    Fields(&r.data, 0);
    Expect('}');
    Accept(';');
    // The list also holds resources from sources compiled earlier into the same vector, so a type
    // and ID must be unique across all of them.
    for (const CompiledResource& seen : *out_)
      if (seen.type == r.type && seen.id == r.id)
        throw CompileError{line, "resource defined twice (first at " + seen.where + ")"};
    out_->push_back(std::move(r));
  }

  // `base` is where *data begins in the resource, so that alignment inside
  // an array element counts from the resource's start.
  void Fields(std::string* data, std::size_t base) {
    while (!IsPunct('}') && tok_.kind != Tok::End) Field(data, base);
  }

  // Accepts the signed and the unsigned range of the width together: a byte may be -128 to 255,
  // and -1 and 255 both store FF.
  void Numbers(std::string* data, int bytes) {
    const std::int64_t lo = -(std::int64_t(1) << (8 * bytes - 1));
    const std::int64_t hi = (std::int64_t(1) << (8 * bytes)) - 1;
    const char* what = bytes == 1 ? "byte" : bytes == 2 ? "word" : "long";
    do PutBE(data, std::uint64_t(Integer(lo, hi, what)), bytes);
    while (Accept(','));
  }

  int Width() {
    const int bytes = IsWord("byte") ? 1 : IsWord("word") ? 2 : IsWord("long") ? 4 : 0;
    if (!bytes) Fail("expected byte, word or long");
    Advance();
    return bytes;
  }

  void Field(std::string* data, std::size_t base) {
    if (tok_.kind != Tok::Ident) Fail("expected a field");
    // A copy, since Advance overwrites tok_ and the chain below still needs the word.
    const std::string kind = tok_.text;
    Advance();
    if (kind == "byte" || kind == "word" || kind == "long") {
      Numbers(data, kind == "byte" ? 1 : kind == "word" ? 2 : 4);
    } else if (kind == "bool") {
      if (IsWord("true") || IsWord("false")) {
        data->push_back(IsWord("true") ? 1 : 0);
        Advance();
      } else {
        data->push_back(static_cast<char>(Integer(0, 1, "bool")));
      }
    } else if (kind == "ostype") {
      do PutBE(data, FourChars(), 4);
      while (Accept(','));
    } else if (kind == "pstring" || kind == "cstring") {
      const bool pascal = kind == "pstring";
      std::int64_t fixed = -1;
      if (Accept('[')) {
        fixed = Integer(1, pascal ? 255 : 65535, "string size");
        Expect(']');
      }
      const std::string s = Text();
      // pstring[n]: a length byte and n bytes; cstring[n]: n bytes with the NUL.
      const std::size_t room = fixed < 0 ? (pascal ? 255 : SIZE_MAX - 1) : std::size_t(fixed) - (pascal ? 0 : 1);
      if (s.size() > room) Fail("text of " + std::to_string(s.size()) + " bytes does not fit");
      // A reader of the data would take an inner NUL as the end of the text.
      if (!pascal && s.find('\0') != std::string::npos) Fail("a cstring cannot hold a NUL byte");
      if (pascal) data->push_back(static_cast<char>(s.size()));
      *data += s;
      if (!pascal) data->push_back('\0');
      // Pads to the fixed size. With "abc", pstring[5] gives 03, the text and two zeros, six bytes
      // in all; cstring[5] gives the text, its NUL and 5 - 3 - 1 = 1 more zero, five bytes in all.
      if (fixed >= 0) data->append(std::size_t(fixed) - s.size() - (pascal ? 0 : 1), '\0');
    } else if (kind == "hex") {
      Hex(data);
    } else if (kind == "rect" || kind == "point") {
      const int n = kind == "rect" ? 4 : 2;
      Expect('{');
      for (int i = 0; i < n; ++i) {
        if (i) Expect(',');
        PutBE(data, std::uint64_t(Integer(-32768, 32767, "coordinate")), 2);
      }
      Expect('}');
    } else if (kind == "strings") {
      std::string items;
      std::int64_t count = 0;
      Expect('{');
      while (!IsPunct('}')) {
        const std::string s = Text();
        if (s.size() > 255) Fail("string longer than 255 bytes");
        items.push_back(static_cast<char>(s.size()));
        items += s;
        ++count;
        // A comma after the last string is allowed, because the loop looks for the closing brace
        // before it asks for another text.
        if (!Accept(',')) break;
      }
      Expect('}');
      if (count > 0xFFFF) Fail("too many strings");
      // The count goes first as a word: {"a", "bc"} becomes 00 02 01 61 02 62 63.
      PutBE(data, std::uint64_t(count), 2);
      *data += items;
    } else if (kind == "array") {
      Array(data, base);
      return;  // closed by its brace
    } else if (kind == "fill") {
      const std::int64_t n = Integer(0, 1 << 24, "fill size");
      std::int64_t value = 0;
      if (Accept(',')) value = Integer(-128, 255, "fill byte");
      data->append(std::size_t(n), static_cast<char>(value));
    } else if (kind == "align") {
      // Pads with zeros up to a multiple of n counted from the resource's start: with base 2 and 3
      // bytes written, align 4 adds 3 bytes to reach offset 8.
      const std::int64_t n = Integer(1, 4096, "alignment");
      while ((base + data->size()) % std::size_t(n)) data->push_back('\0');
    } else if (kind == "include") {
      Include(data);
    } else if (kind == "iconfamily") {
      IconFamily(data, base);
    } else if (kind == "icon") {
      Icon(data);
    } else {
      Fail("unknown field kind '" + kind + "'");
    }
    // Every kind except array needs this semicolon, also those that end in a brace, such as
    // strings, rect and icon.
    Expect(';');
  }

  void Hex(std::string* data) {
    const std::string text = Text();
    // The high digit waiting for its partner, or -1. It survives spaces and joined texts, so "1 2"
    // and "1" "2" both give the byte 0x12.
    int pending = -1;
    for (char c : text) {
      if (c == ' ' || c == '\t') continue;
      int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      if (d < 0) Fail(std::string("'") + c + "' is not a hexadecimal digit");
      if (pending < 0) {
        pending = d;
      } else {
        data->push_back(static_cast<char>(pending * 16 + d));
        pending = -1;
      }
    }
    if (pending >= 0) Fail("odd number of hexadecimal digits");
  }

  // array <width> [bias] { { fields } { fields } ... }: the element count
  // plus the bias, then the elements.
  void Array(std::string* data, std::size_t base) {
    const int bytes = Width();
    std::int64_t bias = 0;
    if (tok_.kind == Tok::Number) bias = Integer(-1, 1, "count bias");
    Expect('{');
    std::string elements;
    std::int64_t count = 0;
    // The elements follow the count.
    const std::size_t elementsBase = base + data->size() + std::size_t(bytes);
    while (Accept('{')) {
      // All elements share one string, so elementsBase plus its size remains the true offset in
      // the resource from one element to the next.
      Fields(&elements, elementsBase);
      Expect('}');
      Accept(',');
      ++count;
    }
    Expect('}');
    Accept(';');
    // A bias of -1 suits lists that store their last index: three elements store 2, and an empty
    // list stores -1, which is FFFF in a word.
    const std::int64_t stored = count + bias;
    const std::int64_t lo = -(std::int64_t(1) << (8 * bytes - 1));
    const std::int64_t hi = (std::int64_t(1) << (8 * bytes)) - 1;
    if (stored < lo || stored > hi) Fail("array count does not fit its width");
    PutBE(data, std::uint64_t(stored), bytes);
    *data += elements;
  }

  // iconfamily { fields }: the family's header ('icns' and the family's
  // whole length, header included), then the fields.
  void IconFamily(std::string* data, std::size_t base) {
    Expect('{');
    std::string elements;
    // The 8 bytes are the type and length written below, ahead of the fields, so alignment inside
    // the family has to count them.
    Fields(&elements, base + data->size() + 8);
    Expect('}');
    PutBE(data, FourCC("icns"), 4);
    PutBE(data, 8 + elements.size(), 4);
    *data += elements;
  }

  // icon <16|32> { colour 'c' 0xRRGGBB; ... "row" ... }: a square picture
  // drawn in characters, one quoted row a line, '.' clear and every other
  // character a colour named before the rows. Written as the size's plain
  // 32-bit element (a filler byte and red, green, blue a pixel) followed by
  // its 8-bit mask (255 where the picture shows).
  void Icon(std::string* data) {
    const std::int64_t size = Integer(16, 32, "icon size");
    // Integer only keeps the value within 16 to 32; the sizes between the two are refused here.
    if (size != 16 && size != 32) Fail("icon size must be 16 or 32");
    Expect('{');
    std::map<char, std::uint32_t> colours;
    while (IsWord("colour")) {
      Advance();
      if (tok_.kind != Tok::Char || tok_.text.size() != 1 || tok_.text[0] == '.')
        Fail("expected a colour's character such as 'o' ('.' is clear)");
      const char key = tok_.text[0];
      Advance();
      if (!colours.emplace(key, std::uint32_t(Integer(0, 0xFFFFFF, "colour"))).second)
        Fail(std::string("colour '") + key + "' named twice");
      Expect(';');
    }
    std::string pixels, mask;
    std::int64_t rows = 0;
    while (tok_.kind == Tok::String) {
      // The text is already Mac Roman, one byte a character, so its size is the number of pixels
      // even when a colour key is not ASCII.
      if (std::int64_t(tok_.text.size()) != size) Fail("an icon row of " + std::to_string(size) + " characters");
      for (char c : tok_.text) {
        const auto colour = colours.find(c);
        if (c != '.' && colour == colours.end()) Fail(std::string("no colour named '") + c + "'");
        // colour is valid here because the check above lets only '.' pass without an entry.
        // Colours end at 0xFFFFFF, which leaves the first of the four bytes zero as the filler.
        PutBE(&pixels, c == '.' ? 0 : colour->second, 4);
        mask.push_back(static_cast<char>(c == '.' ? 0 : 0xFF));
      }
      ++rows;
      Advance();
    }
    if (rows != size) Fail("an icon of " + std::to_string(size) + " rows, not " + std::to_string(rows));
    Expect('}');
    PutBE(data, FourCC(size == 16 ? "is32" : "il32"), 4);
    // Both lengths include their own 8-byte header: a 16-pixel icon has 16 * 16 * 4 = 1024 pixel
    // bytes and stores 1032, and its 256 mask bytes store 264.
    PutBE(data, 8 + pixels.size(), 4);
    *data += pixels;
    PutBE(data, FourCC(size == 16 ? "s8mk" : "l8mk"), 4);
    PutBE(data, 8 + mask.size(), 4);
    *data += mask;
  }

  void Include(std::string* data) {
    std::string file = Text();
    std::string resolved = file;
    if (!file.empty() && file[0] != '/') {
      // A relative name starts from the folder of the source, not from the working directory:
      // "c.bin" included by "a/b.r" is read as "a/c.bin". A source path without a slash leaves the
      // name as it is.
      const std::size_t slash = path_.rfind('/');
      if (slash != std::string::npos) resolved = path_.substr(0, slash + 1) + file;
    }
    std::ifstream in(resolved, std::ios::binary);
    if (!in) Fail("cannot read included file " + resolved);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    *data += bytes.str();
    // Records the resolved path, the one actually opened, so that the dependency list names the
    // file as the build can find it.
    deps_->push_back(resolved);
  }

  std::string path_;
  Lexer lex_;
  Token tok_;
  std::vector<CompiledResource>* out_;
  std::vector<std::string>* deps_;
};

}  // namespace

bool CompileSource(const std::string& path, std::vector<CompiledResource>* out,
                   std::vector<std::string>* deps, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot read the file";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The lexer keeps a reference to this string, not a copy, so it has to outlive the Parser.
  const std::string source = text.str();
  try {
    // The constructor already reads the first token and can throw, so it has to stand inside the
    // try as well.
    Parser(path, source, out, deps).File();
  } catch (const CompileError& e) {
    *error = path + ":" + std::to_string(e.line) + ": " + e.message;
    return false;
  }
  return true;
}

}  // namespace rescomp
