// SPDX-License-Identifier: GPL-3.0-or-later
// Writing compiled resources through the Resource Manager, and printing a
// resource file back in the source format.
#include "Rescomp.h"

#include <toolbox/Endian.h>
#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <unistd.h>

#include <cstdio>

namespace rescomp {
namespace {

// Turns compiled resources into a resource file or a plain data file, and prints a resource file
// back as source. Both writers build a temporary file beside the target and rename it over the
// target last, so a failed run leaves an existing target as it was. The printer walks the file's
// types and resources by index from 1 and passes each one's data to PrintFields, which picks a
// readable field where the bytes fit it exactly and falls back to hex. Names, type codes and
// strings go through Quote, whose escapes the source lexer turns back into the same bytes.
std::string ErrorText(const std::string& path, const char* what, OSErr err) {
  return path + ": " + what + " (error " + std::to_string(err) + ")";
}

// Text between quotes in the source format. Bytes that print as themselves
// or as one UTF-8 character that compiles back to the same byte stay
// readable; the rest become escapes.
std::string Quote(const std::string& bytes, char quote) {
  std::string out(1, quote);
  for (unsigned char c : bytes) {
    if (c == quote || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\r') {
      // The lexer reads \n as a carriage return, so only 0x0D may be printed this way; a line feed
      // byte, 0x0A, falls through to the last branch and becomes \x0A.
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      std::string utf8 = c >= 0x80 ? TBMacRomanToUTF8(&c, 1) : std::string();
      std::string back;
      if (!utf8.empty() && TBUTF8ToMacRoman(utf8, &back) && back == std::string(1, static_cast<char>(c))) {
        out += utf8;
      } else {
        char esc[5];
        std::snprintf(esc, sizeof esc, "\\x%02X", c);
        out += esc;
      }
    }
  }
  out += quote;
  return out;
}

// Takes the highest byte first, so 0x53545223 prints as 'STR#'.
std::string TypeText(ResType t) {
  std::string s;
  for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((t >> shift) & 0xFF);
  return Quote(s, '\'');
}

// The strings of a well-formed 'STR#' list, or false.
bool StringList(const std::string& data, std::vector<std::string>* items) {
  be::Reader r(data.data(), data.size());
  const UInt16 count = r.U16();
  for (UInt16 i = 0; i < count && r.ok(); ++i) {
    const UInt8 len = r.U8();
    if (const unsigned char* p = r.Take(len)) items->emplace_back(reinterpret_cast<const char*>(p), len);
  }
  // Bytes missing from the list or left over after it both give false; the caller then prints hex
  // and ignores whatever was put in *items.
  return r.ok() && r.remaining() == 0;
}

void PrintFields(ResType type, const std::string& data, std::ostream& out) {
  std::vector<std::string> items;
  if (type == FourCC("STR#") && StringList(data, &items)) {
    out << "  strings {";
    for (std::size_t i = 0; i < items.size(); ++i) out << (i ? ",\n    " : "\n    ") << Quote(items[i], '"');
    out << (items.empty() ? "};\n" : "\n  };\n");
    return;
  }
  // The length byte must cover exactly the rest: 03 61 62 63 prints as pstring "abc", while one
  // more byte at the end sends the data to hex, where it is kept.
  if (type == FourCC("STR ") && !data.empty() && std::size_t(UInt8(data[0])) + 1 == data.size()) {
    out << "  pstring " << Quote(data.substr(1), '"') << ";\n";
    return;
  }
  static const char* digits = "0123456789ABCDEF";
  // Each line is a hex field of its own with up to 32 bytes, and the fields append in order. Empty
  // data prints no field, which the source format accepts as an empty body.
  for (std::size_t line = 0; line < data.size(); line += 32) {
    out << "  hex \"";
    for (std::size_t i = line; i < data.size() && i < line + 32; ++i) {
      if (i != line && i % 4 == 0) out << ' ';
      out << digits[UInt8(data[i]) >> 4] << digits[UInt8(data[i]) & 15];
    }
    out << "\";\n";
  }
}

}  // namespace

bool WriteResources(const std::string& path, const std::vector<CompiledResource>& resources,
                    std::string* error) {
  const std::string temp = path + ".rescomp-new";
  unlink(temp.c_str());
  if (OSErr err = TBCreateResFilePath(temp.c_str())) {
    *error = ErrorText(temp, "cannot create the resource file", err);
    return false;
  }
  const SInt16 ref = TBOpenResFilePath(temp.c_str(), fsRdWrPerm);
  OSErr err = ResError();
  for (std::size_t i = 0; ref > 0 && err == noErr && i < resources.size(); ++i) {
    const CompiledResource& r = resources[i];
    Handle h = nullptr;
    if ((err = PtrToHand(r.data.data(), &h, long(r.data.size()))) != noErr) break;
    // A length byte and then the text; a resource without a name gets length 0, the same as one
    // with an empty name.
    Str255 name;
    name[0] = static_cast<unsigned char>(r.name ? r.name->size() : 0);
    if (r.name) r.name->copy(reinterpret_cast<char*>(name + 1), r.name->size());
    AddResource(h, r.type, r.id, name);
    if ((err = ResError()) != noErr) {
      // Until AddResource succeeds the handle is still ours to free; afterwards it belongs to the
      // open file and goes away with it.
      DisposeHandle(h);
      break;
    }
    // SetResAttrs replaces the whole attribute byte, so resChanged has to be set again or the
    // close would not write this resource out.
    SetResAttrs(h, r.attrs | resChanged);
  }
  if (ref > 0) {
    // Closing writes the resources to disk, so its error counts too, but it must not hide an
    // earlier one. The rename has to wait until this is done.
    CloseResFile(ref);
    if (err == noErr) err = ResError();
  }
  if (err == noErr && rename(temp.c_str(), path.c_str()) != 0) err = ioErr;
  if (err != noErr) {
    unlink(temp.c_str());
    *error = ErrorText(path, "cannot write the resource file", err);
    return false;
  }
  return true;
}

bool WriteData(const std::string& path, const std::vector<CompiledResource>& resources, std::string* error) {
  if (resources.size() != 1) {
    *error = path + ": a plain file takes exactly one resource, the sources define " +
             std::to_string(resources.size());
    return false;
  }
  const std::string temp = path + ".rescomp-new";
  const std::string& data = resources.front().data;
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  bool ok = f && std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // Buffered bytes may reach the disk only here, so a full disk can show up as a failing close
  // after a good fwrite.
  if (f && std::fclose(f) != 0) ok = false;
  if (ok && rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    unlink(temp.c_str());
    *error = path + ": cannot write the file";
  }
  return ok;
}

bool DumpResources(const std::string& path, std::ostream& out, std::string* error) {
  const SInt16 ref = TBOpenResFilePath(path.c_str(), fsRdPerm);
  if (ref < 0) {
    *error = ErrorText(path, "cannot open the resource file", ResError());
    return false;
  }
  const SInt16 types = Count1Types();
  for (SInt16 t = 1; t <= types; ++t) {
    ResType type = 0;
    Get1IndType(&type, t);
    const SInt16 count = Count1Resources(type);
    for (SInt16 i = 1; i <= count; ++i) {
      Handle h = Get1IndResource(type, i);
      if (!h) {
        CloseResFile(ref);
        *error = ErrorText(path, "cannot read a resource", ResError());
        return false;
      }
      SInt16 id = 0;
      Str255 name;
      GetResInfo(h, &id, nullptr, name);
      const SInt16 attrs = GetResAttrs(h);
      // The bytes are copied out before ReleaseResource frees the handle they live in.
      const std::string data(*h, std::size_t(GetHandleSize(h)));
      ReleaseResource(h);

      out << "resource " << TypeText(type) << " (" << id;
      if (name[0]) out << ", " << Quote(std::string(reinterpret_cast<char*>(name + 1), name[0]), '"');
      struct Attr {
        const char* word;
        SInt16 bit;
      } static const words[] = {{"sysheap", resSysHeap},   {"purgeable", resPurgeable}, {"locked", resLocked},
                                {"protected", resProtected}, {"preload", resPreload}};
      for (const Attr& a : words)
        if (attrs & a.bit) out << ", " << a.word;
      out << ") {\n";
      PrintFields(type, data, out);
      out << "}\n\n";
    }
  }
  CloseResFile(ref);
  return true;
}

}  // namespace rescomp
