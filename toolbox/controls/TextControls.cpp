// SPDX-License-Identifier: GPL-3.0-or-later
// Static text and edit text. Texts are Mac Roman bytes; an edit field holds
// one line of at most kMaxEditText bytes, edited at its selection with the
// keys a desktop's fields take: Command-X, C and V cut, copy and paste
// through the scrap, Command-A selects all, Command-Z undoes; Home and End
// (and the up and down arrows) go to the ends, Shift extending from where
// the selection started; a double click selects a word, a triple click all.
#include "ControlDrawing.h"
#include "ControlKinds.h"
#include "EventInternals.h"

#include <toolbox/Scrap.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace controlsdraw;

namespace {

constexpr size_t kMaxEditText = 32767;
constexpr SInt16 kEditInset = 3;  // between the frame and the text
constexpr char kBullet = char(0xA5);  // shown for each character of a password

enum : SInt16 {
  kHomeChar = 1,
  kEndChar = 4,
  kBackspaceChar = 8,
  kLeftArrowChar = 28,
  kRightArrowChar = 29,
  kUpArrowChar = 30,
  kDeleteChar = 0x7F,
};

// 'text' data in and out: the bytes without a length byte.
OSErr ReadText(Size size, const void* data, size_t limit, std::string* text) {
  if (size < 0 || (size > 0 && !data)) return paramErr;
  text->assign(static_cast<const char*>(data), std::min<size_t>(size_t(size), limit));
  return noErr;
}

OSErr WriteText(const std::string& text, Size bufferSize, void* buffer, Size* actualSize) {
  return CopyOutData(text.data(), Size(text.size()), bufferSize, buffer, actualSize);
}

class StaticText : public ControlDefinition {
 public:
  void Draw(ControlRef c) override {
    TextStyle style = ResolveTextStyle(c);
    UseTextStyle(style);
    EraseRect(&c->bounds);
    DrawWrappedText(text_, c->bounds, style.just);
  }

  OSErr SetData(ControlRef c, ControlPartCode, ResType tag, Size size, const void* data) override {
    if (tag != kControlStaticTextTextTag) return errDataNotSupported;
    if (OSErr err = ReadText(size, data, kMaxEditText, &text_)) return err;
    return noErr;
  }

  OSErr GetData(ControlRef c, ControlPartCode, ResType tag, Size bufferSize, void* buffer, Size* actualSize) override {
    if (tag == kControlStaticTextTextTag) return WriteText(text_, bufferSize, buffer, actualSize);
    if (tag != kControlStaticTextTextHeightTag) return errDataNotSupported;
    return WriteOutData(TextHeight(c), bufferSize, buffer, actualSize);
  }

 private:
  // The height of the text as it is laid out in the control's width.
  SInt16 TextHeight(ControlRef c) const {
    ControlPortScope scope(c);
    UseTextStyle(ResolveTextStyle(c));
    return SInt16(WrapText(text_, c->bounds.right - c->bounds.left).size() * size_t(LineHeight()));
  }

  std::string text_;
};

class EditText : public ControlDefinition {
 public:
  explicit EditText(bool password) : password_(password) {}

  UInt32 Features(ControlRef) const override {
    return kControlSupportsFocus | kControlGetsFocusOnClick | kControlSupportsDataAccess;
  }

  ControlPartCode HitTest(ControlRef c, Point where) override {
    return PtInRect(where, &c->bounds) ? kControlEditTextPart : kControlNoPart;
  }

  // A press places the caret and dragging selects from there; the press of
  // a double click selects the word under it, of a triple click the text.
  ControlPartCode Track(ControlRef c, Point start, ControlPartCode part, ControlActionUPP action) override {
    const size_t at = OffsetAt(c, start);
    const UInt32 clicks = evt::Input().clickCount;
    if (clicks >= 3) {
      Select(0, text_.size());
    } else if (clicks == 2) {
      SelectWord(at);
    } else {
      MoveCaret(at);
    }
    Draw1Control(c);
    bool more = true;
    while (more && LiveControl(c)) {
      Point where;
      bool cancelled;
      more = NextTrackingPoint(c, &where, &cancelled);
      if (clicks < 2) Extend(OffsetAt(c, where));
      Draw1Control(c);
    }
    return kControlEditTextPart;
  }

  ControlPartCode Key(ControlRef c, SInt16 keyCode, SInt16 charCode, EventModifiers modifiers) override {
    if (modifiers & cmdKey) {
      if (!Command(c, UInt8(charCode & 0xFF))) return kControlNoPart;
    } else {
      if (filter_ && filter_(c, &keyCode, &charCode, &modifiers) == kControlKeyFilterBlockKey) return kControlNoPart;
      if (!Edit(UInt8(charCode & 0xFF), modifiers)) return kControlNoPart;
    }
    Draw1Control(c);
    return kControlEditTextPart;
  }

  ControlPartCode Focus(ControlRef c, ControlFocusPart part) override {
    if (part == kControlFocusNoPart || ((part == kControlFocusNextPart || part == kControlFocusPrevPart) && focused_)) {
      focused_ = false;
      return kControlFocusNoPart;
    }
    // Tabbing into a field selects its whole text.
    if (part == kControlFocusNextPart || part == kControlFocusPrevPart) Select(0, text_.size());
    focused_ = true;
    return kControlEditTextPart;
  }

  void Draw(ControlRef c) override {
    TextStyle style = ResolveTextStyle(c);
    UseTextStyle(style);
    EraseRect(&c->bounds);
    bool showSelection = focused_ && IsControlActive(c);
    // A white field with a thin outline, the accent's while it has the focus.
    const RGBColor frame = showSelection ? kFill : FrameColor(c);
    TBFrameSmoothRoundRect(&c->bounds, 3, showSelection ? 1.5 : 1, &frame);
    Rect line = TextLine(c);
    if (showSelection && start_ != end_) {
      RGBColor hilite;
      LMGetHiliteRGB(&hilite);
      RGBForeColor(&hilite);
      Rect selection{line.top, XOf(line, start_), line.bottom, XOf(line, end_)};
      PaintRect(&selection);
    }
    RGBForeColor(&style.fore);
    DrawTextLine(Shown(), line, teFlushLeft);
    if (showSelection && start_ == end_) {
      SInt16 x = XOf(line, start_);
      MoveTo(x, line.top);
      LineTo(x, SInt16(line.bottom - 1));
    }
  }

  OSErr SetData(ControlRef c, ControlPartCode, ResType tag, Size size, const void* data) override {
    switch (tag) {
      case kControlEditTextTextTag: {
        if (OSErr err = ReadText(size, data, kMaxEditText, &text_)) return err;
        MoveCaret(text_.size());
        undo_.clear();  // a text the program sets is no edit of the person's
        return noErr;
      }
      case kControlEditTextSelectionTag: {
        ControlEditTextSelectionRec selection;
        if (OSErr err = ReadInData(size, data, &selection)) return err;
        SelectPinned(selection.selStart, selection.selEnd);
        return noErr;
      }
      case kControlKeyFilterTag:
        return ReadInData(size, data, &filter_);
      default:
        return errDataNotSupported;
    }
  }

  OSErr GetData(ControlRef c, ControlPartCode, ResType tag, Size bufferSize, void* buffer, Size* actualSize) override {
    switch (tag) {
      case kControlEditTextTextTag:
        return WriteText(Shown(), bufferSize, buffer, actualSize);
      case kControlEditTextPasswordTag:
        if (!password_) return errDataNotSupported;
        return WriteText(text_, bufferSize, buffer, actualSize);
      case kControlEditTextSelectionTag:
        return WriteOutData(ControlEditTextSelectionRec{SInt16(start_), SInt16(end_)}, bufferSize, buffer,
                            actualSize);
      case kControlKeyFilterTag:
        return WriteOutData(filter_, bufferSize, buffer, actualSize);
      default:
        return errDataNotSupported;
    }
  }

 private:
  // What the field shows: the text, or a bullet for each character of a password.
  std::string Shown() const { return password_ ? std::string(text_.size(), kBullet) : text_; }

  Rect TextLine(ControlRef c) const {
    Rect line = c->bounds;
    InsetRect(&line, kEditInset, kEditInset);
    line.bottom = std::min<SInt16>(line.bottom, SInt16(line.top + LineHeight()));
    return line;
  }

  SInt16 XOf(const Rect& line, size_t offset) const {
    std::string shown = Shown();
    return SInt16(line.left + TextWidth(shown.data(), 0, SInt16(std::min(offset, kMaxEditText))));
  }

  // The offset whose caret position lies nearest to h.
  size_t OffsetAt(ControlRef c, Point where) const {
    ControlPortScope scope(c);
    UseTextStyle(ResolveTextStyle(c));
    Rect line = TextLine(c);
    size_t best = 0;
    for (size_t i = 1; i <= text_.size(); ++i) {
      if (std::abs(XOf(line, i) - where.h) < std::abs(XOf(line, best) - where.h)) best = i;
    }
    return best;
  }

  // The selection from start to end, Shift extending it from its start.
  void Select(size_t start, size_t end) {
    start_ = std::min(start, text_.size());
    end_ = std::min(std::max(start_, end), text_.size());
    anchor_ = start_;
    caret_ = end_;
  }

  void MoveCaret(size_t to) { Select(to, to); }

  // The selection from where it started to `to`, where the caret goes.
  void Extend(size_t to) {
    const size_t anchor = anchor_;
    to = std::min(to, text_.size());
    Select(std::min(anchor, to), std::max(anchor, to));
    anchor_ = anchor;
    caret_ = to;
  }

  void MoveOrExtend(size_t to, bool extend) { extend ? Extend(to) : MoveCaret(to); }

  // Letters and digits make words (Mac Roman's accented letters included).
  static bool InWord(char ch) {
    const auto c = UInt8(ch);
    return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  }

  // The word at offset `at` (the one it ends, when it ends one), or the
  // run of other characters there.
  void SelectWord(size_t at) {
    if (text_.empty()) return MoveCaret(0);
    size_t from = std::min(at, text_.size() - 1);
    if (from > 0 && InWord(text_[from - 1]) && !InWord(text_[from])) --from;
    const bool word = InWord(text_[from]);
    size_t to = from;
    while (from > 0 && InWord(text_[from - 1]) == word) --from;
    while (to < text_.size() && InWord(text_[to]) == word) ++to;
    Select(from, to);
  }

  // Offsets from callers: negative or past the end means the end.
  void SelectPinned(SInt16 start, SInt16 end) {
    auto pin = [&](SInt16 v) { return v < 0 ? text_.size() : std::min<size_t>(size_t(v), text_.size()); };
    size_t a = pin(start), b = pin(end);
    Select(std::min(a, b), std::max(a, b));
  }

  // `typing`: one character typed, kept with the characters typed just
  // before it as one step for undo.
  void Replace(const std::string& with, bool typing = false) {
    if (with.empty() && start_ == end_) return;
    if (!(typing && typingAt_ == start_ && start_ == end_)) Remember();
    // Erase and insert rather than replace: gcc 12 warns of a false overlap
    // in the inlined replace of one character.
    text_.erase(start_, end_ - start_);
    text_.insert(start_, with);
    MoveCaret(start_ + with.size());
    typingAt_ = typing ? start_ : kNotTyping;
  }

  // The text and selection before an edit, for Command-Z.
  void Remember() {
    constexpr size_t kUndoSteps = 100;
    if (undo_.size() == kUndoSteps) undo_.erase(undo_.begin());
    undo_.push_back(Snapshot{text_, start_, end_});
  }

  bool Undo() {
    if (undo_.empty()) return false;
    const Snapshot last = std::move(undo_.back());
    undo_.pop_back();
    text_ = last.text;
    Select(last.start, last.end);
    typingAt_ = kNotTyping;
    return true;
  }

  // The editing commands; false for other command keys, for cutting or
  // copying a password, and for a paste the field refuses.
  bool Command(ControlRef c, UInt8 ch) {
    switch (ch) {
      case 'x': case 'X':
      case 'c': case 'C':
        if (password_) return false;
        if (start_ != end_) TBPutScrapText(text_.substr(start_, end_ - start_));
        if (ch == 'x' || ch == 'X') Replace("");
        return true;
      case 'v': case 'V':
        return Paste(c);
      case 'a': case 'A':
        Select(0, text_.size());
        return true;
      case 'z': case 'Z':
        Undo();
        return true;
      default:
        return false;
    }
  }

  // The scrap's first line goes in at the selection as if it were typed:
  // each character passes the key filter and is taken as a key. When the
  // filter blocks one, the text holds another control character or there
  // is nothing to paste, the field is left as it was.
  bool Paste(ControlRef c) {
    std::string pasted;
    if (!TBGetScrapText(&pasted)) return false;
    pasted = pasted.substr(0, pasted.find_first_of("\r\n"));
    if (pasted.empty()) return false;
    const std::string savedText = text_;
    const size_t savedStart = start_, savedEnd = end_, savedUndo = undo_.size();
    Remember();  // the paste is one step for undo
    for (char ch : pasted) {
      SInt16 keyCode = 0, charCode = SInt16(UInt8(ch));
      EventModifiers modifiers = 0;
      bool taken = UInt8(ch) >= 0x20 && UInt8(ch) != 0x7F &&
                   (!filter_ || filter_(c, &keyCode, &charCode, &modifiers) != kControlKeyFilterBlockKey) &&
                   Edit(UInt8(charCode & 0xFF), modifiers);
      if (!taken) {
        text_ = savedText;
        Select(savedStart, savedEnd);
        undo_.resize(savedUndo);
        return false;
      }
    }
    undo_.resize(savedUndo + 1);
    typingAt_ = kNotTyping;
    return true;
  }

  // Applies one key to the text; false for keys an edit field does not take.
  bool Edit(UInt8 ch, EventModifiers modifiers) {
    const bool extend = modifiers & shiftKey;
    switch (ch) {
      case kBackspaceChar:
        if (start_ == end_ && start_ > 0) --start_;
        Replace("");
        return true;
      case kDeleteChar:
        if (start_ == end_ && end_ < text_.size()) ++end_;
        Replace("");
        return true;
      case kLeftArrowChar:
        if (extend) {
          Extend(caret_ > 0 ? caret_ - 1 : 0);
        } else {
          MoveCaret(start_ == end_ && start_ > 0 ? start_ - 1 : start_);
        }
        return true;
      case kRightArrowChar:
        if (extend) {
          Extend(caret_ + 1);
        } else {
          MoveCaret(start_ == end_ ? end_ + 1 : end_);
        }
        return true;
      case kHomeChar:
      case kUpArrowChar:
        MoveOrExtend(0, extend);
        return true;
      case kEndChar:
      case kDownArrowChar:
        MoveOrExtend(text_.size(), extend);
        return true;
      default:
        if (ch < 0x20) return false;
        if (text_.size() - (end_ - start_) >= kMaxEditText) return true;
        Replace(std::string(1, char(ch)), true);
        return true;
    }
  }

  struct Snapshot {
    std::string text;
    size_t start, end;
  };
  static constexpr size_t kNotTyping = size_t(-1);

  bool password_;
  bool focused_ = false;
  std::string text_;
  size_t start_ = 0;
  size_t end_ = 0;
  size_t anchor_ = 0;  // where the selection started: Shift extends from here
  size_t caret_ = 0;   // the end that moves
  size_t typingAt_ = kNotTyping;  // the caret after the last character typed
  std::vector<Snapshot> undo_;
  ControlKeyFilterUPP filter_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlDefinition> MakeEditText(ControlRef c, SInt16 variation) {
  return std::make_unique<EditText>(c->procID == kControlEditTextPasswordProc);
}

std::unique_ptr<ControlDefinition> MakeStaticText(ControlRef c, SInt16 variation) {
  return std::make_unique<StaticText>();
}
