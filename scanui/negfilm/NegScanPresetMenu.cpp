// SPDX-License-Identifier: GPL-3.0-or-later
// The negative scan settings window's presets (the preset pop-up, adding and
// removing presets, the preset file) and the two transfers between its
// controls and the job (NegScanSettings.h).
#include <glimmerset/NegScanSettings.h>

#include "NegScanSupport.h"

#include <glimmerset/AutoFunctions.h>

#include <servicore/FolderUtils.h>

#include <toolbox/Menus.h>
#include <toolbox/Sound.h>

#include <vector>

namespace {

using namespace negscan;

// The pop-up holds the presets first and these fixed items after them. With 3 presets, items 1 to
// 3 are presets and the maximum is 8.
constexpr SInt16 kFixedPresetItems = 5;
constexpr SInt16 kPresetNameLength = 31;
constexpr SInt16 kUIStrPresetBase = 130;
constexpr SInt16 kUIStrPresetPrompt = 113;

std::string UIString(SInt16 n) {
  SInt16 length = 0, found = 0;
  const unsigned char* s = GetUIString(n, 0, &length, &found);
  // The string starts with its length byte, so the text begins one byte in. A string that is not
  // found comes back empty.
  return found && s ? std::string(reinterpret_cast<const char*>(s + 1), s[0]) : std::string();
}

}  // namespace

// ---- The film pop-ups --------------------------------------------------------------

SInt32 CWMNegScanSettings::setCurrentProfile(SInt32 index) {
  const SInt32 result = SelectFilmProfile(popups(), *catalogue_, index);
  if (result == 0) setProfileColorTemp(1);
  return result;
}

SInt32 CWMNegScanSettings::GetProfileIndexForCurrentFilmSelection() const {
  return FilmProfileOfSelection(popups(), *catalogue_);
}

// ---- Presets ------------------------------------------------------------------------

OSStatus CWMNegScanSettings::LoadPreset() {
  const OSStatus err = LoadNSSPresets(&presets_);
  // A missing file means that there are no presets yet, so it does not count as an error; other
  // errors are passed on.
  return err == fnfErr ? OSStatus(noErr) : err;
}

OSStatus CWMNegScanSettings::SavePreset() {
  const OSStatus err = SaveNSSPresets(presets_);
  // The list keeps the change; the user hears that the file did not.
  if (err) SysBeep(30);
  return err;
}

SInt32 CWMNegScanSettings::AddPreset(const char* name) {
  // Needs a job, which it dereferences without a test. The preset stays in the list even if saving
  // returns an error.
  presets_.push_back(NSSPresetFromJob(*Job(), name));
  return SavePreset();
}

SInt32 CWMNegScanSettings::Preset2UISB(SInt16 position) {
  // Positions count from 0 while menu items count from 1, so the caller subtracts 1.
  if (position < 0 || std::size_t(position) >= presets_.size() || !Job()) return -1;
  NSSPresetToJob(presets_[std::size_t(position)], Job());
  return 0;
}

// Deletes from the top until just the fixed items remain, then inserts the presets above them and
// selects the one called name. A null or unknown name selects the custom item.
OSStatus CWMNegScanSettings::RefreshPresetMenu(const char* name) {
  ControlRef popup = control(kNSSPreset);
  MenuRef menu = PopupMenuOf(popup);
  if (!menu) return noErr;
  while (CountMenuItems(menu) > kFixedPresetItems) DeleteMenuItem(menu, 1);
  const SInt16 n = SInt16(presets_.size());
  SetControl32BitMaximum(popup, n + kFixedPresetItems);
  SetControl32BitMinimum(popup, 1);
  // InsertMenuItem treats characters such as "/" and "(" as formatting codes, whereas
  // SetMenuItemText takes text literally. Inserting a blank and then setting the name keeps a
  // preset called "Sun/Shade" whole.
  static const unsigned char kPlaceholder[] = {1, ' '};
  SInt16 selected = customItem();
  for (SInt16 i = 0; i < n; ++i) {
    // Inserts after item i, so preset 0 becomes item 1 and the fixed items move down.
    InsertMenuItem(menu, kPlaceholder, MenuItemIndex(i));
    Str255 text{};
    text[0] = UInt8(strnlen(presets_[std::size_t(i)].name, kNSSTextSize - 1));
    std::memcpy(text + 1, presets_[std::size_t(i)].name, text[0]);
    SetMenuItemText(menu, MenuItemIndex(i + 1), text);
    if (name && std::strcmp(name, presets_[std::size_t(i)].name) == 0) selected = SInt16(i + 1);
  }
  SetValue(popup, selected);
  return noErr;
}

void CWMNegScanSettings::presetCommand() {
  const SInt32 v = Value(control(kNSSPreset));
  const SInt32 n = SInt32(presets_.size());
  // With 3 presets, values 1 to 3 load a preset, 7 adds one and 8 removes some; 4 to 6 do nothing
  // here. Loading goes through the job: the preset is written there, and UISB2NSSW then sets the
  // controls from it.
  if (v >= 1 && v <= n) {
    Preset2UISB(SInt16(v - 1));
    UISB2NSSW();
  } else if (v == n + 4) {
    addPresetCommand();
  } else if (v == n + 5) {
    RemovePreset();
  }
}

void CWMNegScanSettings::addPresetCommand() {
  auto taken = [&](const std::string& name) {
    return std::any_of(presets_.begin(), presets_.end(), [&](const NSSPreset& p) { return name == p.name; });
  };
  const std::string base = UIString(kUIStrPresetBase);
  std::string proposal = base;
  // Tries the base name, then the base with 0, 1 and so on up to 9998. If the base and the base
  // with 0 are taken, it proposes the base with 1.
  for (int i = 0; taken(proposal) && i <= 9998; ++i) proposal = base + std::to_string(i);
  Str255 name{};
  name[0] = UInt8(std::min<std::size_t>(proposal.size(), kPresetNameLength));
  std::memcpy(name + 1, proposal.data(), name[0]);
  const auto& dialogs = Dialogs();
  bool confirmed = false;
  // Asks again, after a beep, until the name is neither empty nor taken or the user gives up. The
  // same buffer carries the proposal in and the typed name out.
  while (dialogs.GetName &&
         dialogs.GetName(name, kPresetNameLength, long(reinterpret_cast<std::intptr_t>(PopupMenuOf(control(kNSSPreset)))),
                         kUIStrPresetPrompt)) {
    const std::string typed(reinterpret_cast<char*>(name + 1), std::min<std::size_t>(name[0], kPresetNameLength));
    if (!typed.empty() && !taken(typed)) {
      // The name goes into the job first because the preset is made from the job. Reading it back
      // gives the list and the menu the very text that the job holds.
      SetJobText(Job(), uisb::kNamePreset, typed);
      AddPreset(JobText(Job(), uisb::kNamePreset).c_str());
      RefreshPresetMenu(JobText(Job(), uisb::kNamePreset).c_str());
      confirmed = true;
      break;
    }
    SysBeep(30);
  }
  if (!dialogs.GetName) SysBeep(30);
  // The pop-up still stands on the Add item, so it returns to the job's preset, or to custom if no
  // item has that name.
  if (!confirmed && SetMenuItemByString(control(kNSSPreset), JobText(Job(), uisb::kNamePreset).c_str()) != 0)
    toCustom();
}

SInt32 CWMNegScanSettings::RemovePreset() {
  const std::size_t n = presets_.size();
  const auto& dialogs = Dialogs();
  if (n > 0 && dialogs.RemoveItems) {
    // One bit for each preset, rounded up to whole 32-bit words: 33 presets take 8 bytes. A set
    // bit means keep, so at the start nothing is marked for removal.
    std::vector<char> bits((n + 31) / 32 * 4, char(0xFF));
    if (dialogs.RemoveItems(PopupMenuOf(control(kNSSPreset)), 1, SInt16(n), bits.data()) > 0) {
      // Runs backwards so that an erase does not shift presets still to be checked. Bits count
      // from the high end of each byte: preset 10 is byte 1, mask 0x20.
      for (std::size_t i = n; i-- > 0;)
        if (!(UInt8(bits[i / 8]) & (0x80 >> (i % 8)))) presets_.erase(presets_.begin() + std::ptrdiff_t(i));
    }
  } else if (!dialogs.RemoveItems) {
    SysBeep(30);
  }
  // Done even when nothing was removed, because the pop-up has to leave the Remove item.
  RefreshPresetMenu(JobText(Job(), uisb::kNamePreset).c_str());
  SavePreset();
  return 0;
}

// ---- Job and controls --------------------------------------------------------------

SInt32 CWMNegScanSettings::ChangeUisb(Handle job) {
  if (!job) return -1;
  job_ = job;
  // The file is read while the list is empty, not at each change of job. The menu must be filled
  // before UISB2NSSW looks for the job's preset in it.
  if (presets_.empty()) {
    LoadPreset();
    RefreshPresetMenu(JobText(Job(), uisb::kNamePreset).c_str());
  }
  UISB2NSSW();
  return 0;
}

SInt32 CWMNegScanSettings::UISB2NSSW() {
  UISB* job = Job();
  if (!job || !window_) return 0;
  if (SetMenuItemByString(control(kNSSPreset), JobText(job, uisb::kNamePreset).c_str()) != 0) toCustom();
  // Each film menu is built from the selections before it, so brand, type and speed must be set in
  // this order.
  bool film = SetMenuItemByString(control(kNSSBrand), JobText(job, uisb::kFilmBrand).c_str()) == 0;
  buildFilmTypesMenu(control(kNSSFilmType), control(kNSSBrand), *catalogue_);
  // The selection stands to the left of "&& film" so that it is still made when the brand was not
  // found.
  film = SetMenuItemByString(control(kNSSFilmType), JobText(job, uisb::kFilmType).c_str()) == 0 && film;
  buildFilmISOMenu(control(kNSSISO), control(kNSSFilmType), control(kNSSBrand), *catalogue_);
  film = SetMenuItemByNumber(control(kNSSISO), job->u16(uisb::kFilmSpeed)) == 0 && film;
  // A film that the menus cannot show in full no longer matches a preset, so the preset pop-up
  // goes to custom.
  if (!film) toCustom();
  setProfileColorTemp(0);
  // A selection that names no film leaves the job's film as it is.
  const SInt32 profile = GetProfileIndexForCurrentFilmSelection();
  if (profile >= 0) job->setS16(uisb::kNegFilmType, SInt16(profile));
  SetValue(control(kNSSAutoExposure), job->u16(uisb::kNegAutoExposure) & 1);
  SetExposureCorrection(job->f64(uisb::kNegExposure));
  SetValue(control(kNSSNegCurve), job->u16(uisb::kNegCurveOn) & 1);
  SetValue(control(kNSSAutoCast), job->u16(uisb::kNegCastAuto) & 1);
  Set_ColorCast_OneShotBtn_Picker_ColorTempFromUisb();
  post();
  SetPickerStatus(0);
  return 0;
}

SInt32 CWMNegScanSettings::NSSW2UISB(SInt16 postIt) {
  UISB* job = Job();
  if (!job || !window_) return 0;
  const std::pair<SInt16, std::size_t> texts[] = {
      {kNSSPreset, uisb::kNamePreset}, {kNSSBrand, uisb::kFilmBrand}, {kNSSFilmType, uisb::kFilmType}};
  for (const auto& [id, field] : texts) {
    const CFHeldText text(CopySelectedItemText(control(id)));
    std::string value;
    // A pop-up whose text cannot be read or converted leaves the job's field as it was.
    if (MacRoman31(text.ref, &value)) SetJobText(job, field, value);
  }
  const CFHeldText iso(CopySelectedItemText(control(kNSSISO)));
  std::string speed;
  // Takes the leading digits, so "400" gives 400 and text without a number gives 0.
  if (MacRoman31(iso.ref, &speed)) job->set16(uisb::kFilmSpeed, UInt16(std::strtoul(speed.c_str(), nullptr, 10)));
  // The temperature comes from the label's text, with any fraction cut off.
  job->set16(uisb::kColorTemperature, UInt16(std::trunc(ReadNumber(StaticText(control(kNSSColorTempLabel))))));
  const SInt32 profile = GetProfileIndexForCurrentFilmSelection();
  if (profile >= 0) job->setS16(uisb::kNegFilmType, SInt16(profile));
  if (Value(control(kNSSAutoExposure)))
    SwitchOn(job, uisb::kNegAutoExposure);
  else
    SwitchOff(job, uisb::kNegAutoExposure);
  const double stops = ReadNumber(FieldText(control(kNSSExposureField)));
  // A number outside the limits becomes 0, not the nearest limit.
  job->setF64(uisb::kNegExposure, stops >= kExposureCorrectMin && stops <= kExposureCorrectMax ? stops : 0.0);
  job->setS16(uisb::kNegCurveOn, Value(control(kNSSNegCurve)) ? 1 : 0);
  if (postIt) post();
  return 0;
}
