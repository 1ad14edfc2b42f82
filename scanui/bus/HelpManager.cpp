// SPDX-License-Identifier: GPL-3.0-or-later
// The help manager: the help folder of the framework bundle, the button-
// and menu-help entries from the resources, and their pages and addresses
// handed to the desktop's handler.
#include <glimmerset/HelpManager.h>

#include <servicore/FolderUtils.h>

#include <toolbox/CFBundle.h>
#include <toolbox/CoreFoundation.h>
#include <toolbox/Files.h>
#include <toolbox/IconServices.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

// Finds the help folder inside the framework bundle, loads the lists of button and menu help
// targets, and opens a chosen target in a child process. A target is a page name in that folder
// or, after a leading colon, a full address; both kinds end in OpenHelpAddress, which checks the
// address before it starts the handler. Init has to load a kind before its indices resolve. Term
// drops the lists but keeps the folder's location.
extern char** environ;

namespace {
namespace help {

#define kFrameworkBundleID "org.scannersuite.GlimmersetCore"
constexpr SInt16 kButtonHelpList = 23000;
constexpr ResType kMenuHelpType = FourCC("HlpM");
constexpr SInt16 kFirstMenuHelp = 128;
constexpr SInt16 kMenuHelpCount = 4;
constexpr Size kMenuRecordSize = 288;
// A menu record is a 32-byte title field followed by a 256-byte target, 288 bytes in all, each a
// length-prefixed string.
constexpr Size kMenuTargetOffset = 32;
constexpr Size kButtonEntrySize = 256;
constexpr char kHandlerSetting[] = "SUITE_HELP_HANDLER";
constexpr char kDefaultHandler[] = "xdg-open";

// The help folder's own path: Resources/Help of the framework bundle.
bool HelpFolderPath(std::string* path) {
  CFBundleRef bundle = CFBundleGetBundleWithIdentifier(CFSTR(kFrameworkBundleID));
  if (!bundle) return false;
  CFURLRef resources = CFBundleCopyResourcesDirectoryURL(bundle);
  if (!resources) return false;
  UInt8 buffer[1024];
  // The call fails when the path does not fit the buffer, so a cut path is not used.
  const bool ok = CFURLGetFileSystemRepresentation(resources, true, buffer, sizeof buffer);
  CFRelease(resources);
  if (!ok) return false;
  *path = std::string(reinterpret_cast<const char*>(buffer)) + "/Help";
  return true;
}

// A page name is one file name: no folder separators of either kind, not
// a folder's own names, no control characters.
bool IsSingleName(const unsigned char* name) {
  const std::size_t length = name[0];
  if (length == 0) return false;
  const std::string text(reinterpret_cast<const char*>(name + 1), length);
  if (text == "." || text == "..") return false;
  // Without the cast, bytes from 0x80 up would be negative where char is signed and would count as
  // control characters.
  return std::none_of(text.begin(), text.end(), [](char c) { return c == '/' || c == ':' || UInt8(c) < 0x20; });
}

std::string FileAddress(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string address = "file://";
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      address += char(c);
    } else {
      // A space, 0x20, becomes %20: its high half picks '2' and its low half '0'. Slashes were
      // kept above, so the path still reads as folders.
      address += '%';
      address += kHex[c >> 4];
      address += kHex[c & 0xF];
    }
  }
  return address;
}

// http, https and file addresses only: nothing else reaches the handler.
bool IsOpenableAddress(const std::string& address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = address.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (scheme != "http" && scheme != "https" && scheme != "file") return false;
  if (address.compare(colon, 3, "://") != 0 || address.size() == colon + 3) return false;
  return std::none_of(address.begin(), address.end(), [](char c) { return UInt8(c) <= 0x20 || c == 0x7F; });
}

}  // namespace help
}  // namespace

OSStatus OpenHelpAddress(const std::string& address) {
  if (!help::IsOpenableAddress(address)) return paramErr;
  const char* setting = std::getenv(help::kHandlerSetting);
  // An empty setting counts as unset. The whole text is taken as one program name, so it cannot
  // carry arguments of its own.
  std::string handler = setting && *setting ? setting : help::kDefaultHandler;
  std::string argument = address;
  // The argument list wants writable characters, hence the two string copies, which have to
  // outlive the spawn call. The address travels as a single argument that no shell splits on the
  // way to the handler.
  std::vector<char*> argv{handler.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, handler.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return kLSApplicationNotFoundErr;
  int status = 0;
  // Blocks until the handler exits, which also reaps the child. A signal that interrupts the wait
  // just starts it again.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return kLSUnknownErr;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? OSStatus(noErr) : OSStatus(kLSUnknownErr);
}

QKvsaHelpMgr::QKvsaHelpMgr(const unsigned char* folderName, SInt16 flags) : flags_(flags) {
  // A failed search is not reported here; it leaves dirID_ at 0, and Init then searches again.
  if (folderName) Locate();
}

QKvsaHelpMgr::~QKvsaHelpMgr() { Term(); }

// The folder name names the help folder of systems that kept help in a
// shared folder; here help ships inside the framework.
SInt16 QKvsaHelpMgr::Locate() {
  // Zero means no folder to Init and PagePath, so a failed search must not leave an earlier
  // location behind.
  dirID_ = 0;
  std::string path;
  FSSpec spec{};
  if (!help::HelpFolderPath(&path) || PathToFSSpec(path.c_str(), &spec) != noErr || SJFMMakeDirFSSp(&spec) != noErr)
    return kHelpFolderNotFoundErr;
  vRefNum_ = spec.vRefNum;
  dirID_ = spec.parID;
  return noErr;
}

SInt16 QKvsaHelpMgr::Init(const unsigned char* folderName) {
  if (folderName || dirID_ == 0) Locate();
  if (dirID_ == 0) return kHelpFolderNotFoundErr;
  // Frees the lists of an earlier Init, whose pointers would otherwise be overwritten and lost.
  Term();
  if (!(flags_ & (kHelpButtons | kHelpMenus))) return kHelpNoKindErr;
  if (flags_ & kHelpButtons) {
    SInt16 count = 0;
    // Counts up to the first empty string, which GetIndString also gives past the end of the list.
    // With three entries the call for string 4 comes back empty and count stays 3.
    for (Str255 s{}; GetIndString(s, help::kButtonHelpList, SInt16(count + 1)), s[0] != 0;) ++count;
    if (count > 0) {
      buttonHelp_ = NewPtrClear(count * help::kButtonEntrySize);
      if (!buttonHelp_) return kHelpNoMemoryErr;
      for (SInt16 i = 0; i < count; ++i)
        GetIndString(reinterpret_cast<unsigned char*>(buttonHelp_ + i * help::kButtonEntrySize), help::kButtonHelpList, SInt16(i + 1));
    }
    buttonCount_ = count;
  }
  if (flags_ & kHelpMenus) {
    menuHelp_ = NewPtrClear(help::kMenuHelpCount * help::kMenuRecordSize);
    if (!menuHelp_) {
      // Term also frees the button list loaded above, so a failure here leaves neither list
      // behind.
      Term();
      return kHelpNoMemoryErr;
    }
    for (SInt16 i = 0; i < help::kMenuHelpCount; ++i) {
      Handle h = GetResource(help::kMenuHelpType, SInt16(help::kFirstMenuHelp + i));
      // A missing resource keeps its zeroed record, so later entries stay at their own index. Its
      // target has length 0, which PagePath refuses.
      if (!h) continue;
      // A short record leaves the rest empty; each string is cut to its field.
      unsigned char* record = reinterpret_cast<unsigned char*>(menuHelp_ + i * help::kMenuRecordSize);
      std::memcpy(record, *h, std::size_t(std::min(GetHandleSize(h), help::kMenuRecordSize)));
      // The title field is 32 bytes with its length byte, so a larger length would run into the
      // target. The target needs no such cut: its length byte cannot exceed the 255 characters
      // that follow it.
      record[0] = std::min<unsigned char>(record[0], 31);
      ReleaseResource(h);
    }
    menuCount_ = help::kMenuHelpCount;
  }
  return noErr;
}

void QKvsaHelpMgr::Term() {
  if (menuHelp_) DisposePtr(menuHelp_);
  if (buttonHelp_) DisposePtr(buttonHelp_);
  menuHelp_ = buttonHelp_ = nullptr;
  menuCount_ = buttonCount_ = 0;
}

// The titles are copied into a new block that this object does not keep, so the caller has to
// dispose of it. With no menu entries loaded, titles is left untouched and the answer is still 1.
SInt16 QKvsaHelpMgr::GetMenuHelpInfo(SInt16* count, unsigned char (**titles)[32]) {
  if (menuCount_ > 0 && titles) {
    Ptr block = NewPtrClear(menuCount_ * 32);
    if (!block) return kHelpNoMemoryErr;
    for (SInt16 i = 0; i < menuCount_; ++i) std::memcpy(block + i * 32, menuHelp_ + i * help::kMenuRecordSize, 32);
    *titles = reinterpret_cast<unsigned char(*)[32]>(block);
  }
  if (count) *count = menuCount_;
  return 1;
}

// Negative indices are outside every list.
const unsigned char* QKvsaHelpMgr::Target(Ptr list, SInt16 count, SInt16 index, Size size, Size offset) const {
  // A list that is not loaded answers null just like an index out of range, and Open and Available
  // turn that null into their index errors.
  if (!list || index < 0 || index >= count) return nullptr;
  return reinterpret_cast<const unsigned char*>(list + index * size + offset);
}

bool QKvsaHelpMgr::PagePath(const unsigned char* target, std::string* path) const {
  if (dirID_ == 0 || !help::IsSingleName(target)) return false;
  FSSpec page{};
  // FSMakeFSSpec answers noErr only for an item that exists, so this also tests that the page is
  // there.
  return FSMakeFSSpec(vRefNum_, dirID_, target, &page) == noErr && FSSpecToPath(&page, path) == noErr;
}

SInt16 QKvsaHelpMgr::Available(const unsigned char* target) const {
  if (!target) return kHelpIndexOutOfRange;
  // An address target counts as available on its colon alone; the address itself is checked when
  // it is opened.
  if (target[0] > 0 && target[1] == ':') return noErr;
  std::string path;
  return PagePath(target, &path) ? SInt16(noErr) : SInt16(kHelpFileMissing);
}

SInt16 QKvsaHelpMgr::Open(const unsigned char* target) {
  if (!target) return kHelpIndexErr;
  if (target[0] > 0 && target[1] == ':') {
    // The colon is the first counted character, so the address starts at target + 2 and is one
    // shorter: a length of 10 gives 9 characters.
    const std::string address(reinterpret_cast<const char*>(target + 2), target[0] - 1u);
    return OpenHelpAddress(address) == noErr ? SInt16(1) : SInt16(kHelpLaunchErr);
  }
  std::string path;
  if (!PagePath(target, &path)) return kHelpFileNotFoundErr;
  return SInt16(OpenHelpAddress(help::FileAddress(path)));
}

// A failed launch is answered whether or not errors are reported.
SInt16 QKvsaHelpMgr::doMenuHelp(SInt16 index, UInt8) {
  return Open(Target(menuHelp_, menuCount_, index, help::kMenuRecordSize, help::kMenuTargetOffset));
}

SInt16 QKvsaHelpMgr::doBtnHelp(SInt16 index, UInt8) {
  return Open(Target(buttonHelp_, buttonCount_, index, help::kButtonEntrySize, 0));
}

SInt16 QKvsaHelpMgr::isMenuHelpAvail(SInt16 index) {
  return Available(Target(menuHelp_, menuCount_, index, help::kMenuRecordSize, help::kMenuTargetOffset));
}

SInt16 QKvsaHelpMgr::isBtnHelpAvail(SInt16 index) {
  return Available(Target(buttonHelp_, buttonCount_, index, help::kButtonEntrySize, 0));
}

OSStatus QKvsaHelpGetIcon(ControlRef* button) {
  // Nothing is handed back through the pointer: the icon is set as the content of the button it
  // refers to.
  if (!button || !*button) return paramErr;
  IconRef icon = nullptr;
  if (OSErr err = GetIconRef(kOnSystemDisk, FourCC("macs"), FourCC("help"), &icon); err != noErr) return err;
  ControlButtonContentInfo content{};
  content.contentType = kControlContentIconRef;
  content.u.iconRef = icon;
  const OSStatus err = SetControlData(*button, 0, kControlBevelButtonContentTag, sizeof content, &content);
  ReleaseIconRef(icon);
  return err;
}
