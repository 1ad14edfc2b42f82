// SPDX-License-Identifier: GPL-3.0-or-later
// The two modal dialogs of negative-film selection. Each runs its modal
// loop inside its constructor; the caller reads the outcome and deletes it.
//
// T3DLG_AddRmvFavorites (dialog 16578): lists the favourites (FavSettings.h)
// sorted, adds the given film and colour temperature under a typed name,
// removes the selected one; Done (also Return, Enter, Escape) saves them.
//
// T3DLG_NegFilmType (dialog 25876): brand, film type and ISO pop-ups, the
// colour-temperature slider with its label, live preview, the film's own
// temperature, and the favourites dialog. OK writes the colour temperature
// and the profile into the job; Cancel puts back what live preview wrote.
#pragma once

#include <glimmerset/FavSettings.h>
#include <glimmerset/FilmMenus.h>
#include <glimmerset/NegFilmCatalogue.h>

#include <toolbox/CarbonEvents.h>
#include <toolbox/DataBrowser.h>
#include <toolbox/Dialogs.h>

#include <memory>

constexpr SInt16 kFavoritesDialogID = 16578;
constexpr SInt16 kNegFilmTypeDialogID = 25876;
// The list's column of names.
constexpr DataBrowserPropertyID kFavoritesProperty = FourCC("mfav");
constexpr DataBrowserItemID kFirstFavoriteRow = 1000;
constexpr ControlID kFavoritesListID{kFavoritesProperty, 1};

class T3DLG_AddRmvFavorites {
 public:
  T3DLG_AddRmvFavorites(SInt32 profileIndex, SInt32 colorTemp, const FSRef* favorites);
  ~T3DLG_AddRmvFavorites();
  T3DLG_AddRmvFavorites(const T3DLG_AddRmvFavorites&) = delete;
  T3DLG_AddRmvFavorites& operator=(const T3DLG_AddRmvFavorites&) = delete;

  // The selected favourite (the first when none is selected): 0 with its
  // 1-based position and a new copy of its name; fnfErr, 0 and no name when
  // there are none.
  OSStatus getSelectedSetting(SInt32* number, CFStringRef* name) const;
  CFArrayRef getFavSettingsKeys() const { return names_; }
  // What the store holds, for reading a favourite the dialog returned.
  const CCPF_FavSettings_XML_Rep* store() const { return store_.get(); }
  // The result of saving on Done (noErr when it was not closed by Done).
  OSStatus saveResult() const { return saveResult_; }

  SInt16 HandleItemHit(SInt16 item);
  OSStatus addFavSetting(CFStringRef name);
  OSStatus rmvFavSetting();
  static OSStatus browserGetSetItems(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef data, Boolean setValue);

 private:
  void initFavSettingsValues();
  void buildFavSettingsArray(CFStringRef name);
  void refreshRows();

  DialogRef dialog_ = nullptr;
  ControlRef list_ = nullptr;
  std::unique_ptr<CCPF_FavSettings_XML_Rep> store_;
  CFMutableArrayRef names_ = nullptr;
  SInt32 profileIndex_;
  SInt32 colorTemp_;
  OSStatus saveResult_ = noErr;
};

class T3DLG_NegFilmType {
 public:
  // job: the settings handle of the current job (not owned); the catalogue
  // is taken over.
  T3DLG_NegFilmType(Handle job, NEGCPF_XML_Rep* catalogue, SInt32 profileIndex, const FSRef* favorites);
  ~T3DLG_NegFilmType();
  T3DLG_NegFilmType(const T3DLG_NegFilmType&) = delete;
  T3DLG_NegFilmType& operator=(const T3DLG_NegFilmType&) = delete;

  SInt32 acceptChanges() const { return accept_; }
  SInt32 liveFeedback() const { return live_; }
  // The profile of the three pop-ups, -1 when none matches.
  SInt32 getCurrentProfile() const;
  SInt32 setCurrentProfile(SInt32 index);
  // source nonzero: the catalogue's temperature of the selected film (which
  // becomes the film's temperature); 0: the job's.
  void setProfileColorTemp(SInt16 source);
  void handlePreviewCheckClicked();
  SInt16 HandleItemHit(SInt16 item);

 private:
  ControlRef item(SInt16 n) const;
  void showTemperatureLabel();
  FilmPopups popups() const;

  DialogRef dialog_ = nullptr;
  Handle job_;
  SInt16 filmColorTemp_ = 0;
  std::unique_ptr<NEGCPF_XML_Rep> catalogue_;
  SInt32 profileIndex_ = 0;
  FSRef favorites_{};
  EventLoopTimerRef timer_ = nullptr;
  SInt32 accept_ = 1;
  SInt32 live_ = 0;
  // What the job held when the dialog opened, put back on Cancel.
  SInt16 openingProfile_ = -1;
  UInt16 openingColorTemp_ = 0;
  bool wroteJob_ = false;
  MenuRef menus_[3] = {};
};

// The settings window's film-type command: runs the dialog for the current
// job (its catalogue copied) and, on OK with a film found, gives that film to
// every selected job and the current one with film-type menu state 0; on
// Cancel, or OK with no film found, the current job keeps its film, colour
// temperature and menu state. 1 when accepted.
SInt16 DoNegFilmTypeDialog(Handle job, const NEGCPF_XML_Rep& catalogue, const FSRef* favorites);
