// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/NegFilmCatalogue.h>

#include "NegFilmFixture.h"

#include <toolbox/CFPropertyList.h>

#include <filesystem>

namespace {

using namespace negfilmtest;

// Installs a set of sample film tables, builds a catalogue from them and checks its lookups by
// index, brand, film type and speed. Two helpers turn returned arrays into vectors, so
// expectations compare content, order and duplicates together. Other cases add entries by hand,
// copy the catalogue, or write it out as a property list and read it back. Lookups report through
// a return code and an output pointer, and the tests check both, because a lookup without a match
// can still return 0.
class NegFilmCatalogueTest : public NegFilmTest {
 protected:
  // The films must be installed first, because the catalogue is built from what is installed at
  // that moment. A fatal failure here makes GoogleTest skip the test body, so the tests can use
  // the catalogue pointer without checking it.
  void SetUp() override {
    Install(SampleFilms());
    catalogue_.reset(NewNegFilmCatalogue());
    ASSERT_TRUE(catalogue_);
  }
  // Keeps the array's order and repeats. The list must not be null, so callers first assert that
  // the lookup returned 0.
  std::vector<std::string> Texts(CFArrayRef list) {
    std::vector<std::string> out;
    for (CFIndex i = 0; i < CFArrayGetCount(list); ++i) out.push_back(Text(CFArrayGetValueAtIndex(list, i)));
    return out;
  }
  std::vector<SInt32> Ints(CFArrayRef list) {
    std::vector<SInt32> out;
    for (CFIndex i = 0; i < CFArrayGetCount(list); ++i) out.push_back(Int(CFArrayGetValueAtIndex(list, i)));
    return out;
  }
  // Owned by the fixture and rebuilt for each test, so entries added by one test don't reach the
  // next.
  std::unique_ptr<NEGCPF_XML_Rep> catalogue_;
};

TEST_F(NegFilmCatalogueTest, EveryProfileIsFoundByItsIndex) {
  for (const Film& film : SampleFilms()) {
    // The index is looked up by file name, so the test doesn't depend on the order in which the
    // tables were enumerated.
    const SInt32 index = IndexOf(film.file);
    CFStringRef brand = nullptr, type = nullptr, path = nullptr;
    CFNumberRef iso = nullptr, temp = nullptr;
    ASSERT_EQ(catalogue_->getProfileInfoFromIndex(index, &brand, &type, &iso, &temp, &path), 0) << film.file;
    // The braced list keeps all five holders alive until the end of this loop pass, after the last
    // comparison that reads the values.
    [[maybe_unused]] const auto held = {Hold(brand), Hold(type), Hold(iso), Hold(temp), Hold(path)};
    EXPECT_EQ(Text(brand), film.brand);
    EXPECT_EQ(Text(type), film.type);
    EXPECT_EQ(Int(iso), film.iso);
    EXPECT_EQ(Int(temp), 5000);
    EXPECT_TRUE(Text(path).ends_with(film.file));
  }
}

// Three films under each of two brands take indices 0 to 5, so 6 is the first one past the end.
// The brand variable starts with a marker text to show that a failed lookup leaves the output
// alone. An empty catalogue refuses even index 0.
TEST_F(NegFilmCatalogueTest, AnIndexNotHeldProducesNothing) {
  CFStringRef brand = CFSTR("untouched");
  EXPECT_EQ(catalogue_->getProfileInfoFromIndex(-1, &brand, nullptr, nullptr, nullptr, nullptr), kNegCatNotFound);
  EXPECT_EQ(catalogue_->getProfileInfoFromIndex(6, &brand, nullptr, nullptr, nullptr, nullptr), kNegCatNotFound);
  EXPECT_EQ(Text(brand), "untouched");
  NEGCPF_XML_Rep empty;
  EXPECT_EQ(empty.getProfileInfoFromIndex(0, &brand, nullptr, nullptr, nullptr, nullptr), kNegCatNotFound);
}

// Index 0 is already in the catalogue from its construction, 99 belongs to no film, and the last
// call lacks a brand. Each refusal has its own code, and the brand list afterwards shows that none
// of them left a new brand behind.
TEST_F(NegFilmCatalogueTest, AddingAProfileTwiceKeepsTheFirst) {
  EXPECT_EQ(catalogue_->addProfile(0), kNegCatDuplicate);
  EXPECT_EQ(catalogue_->addProfile(99), kNegCatNotFound);
  EXPECT_EQ(catalogue_->addProfileToDictionary(nullptr, CFSTR("x"), nullptr, nullptr, nullptr, nullptr, CFSTR("k")),
            kNegCatNoBrand);
  CFArrayRef brands = nullptr;
  ASSERT_EQ(catalogue_->getAllBrandNames(&brands), 0);
  const auto held = Hold(brands);
  EXPECT_EQ(Texts(brands), (std::vector<std::string>{"Kestrel", "Orrin"}));
}

// Type names that differ only in case are listed separately, yet the speed lookup ignores case:
// "alpha" gathers the speeds of both "Alpha" and "ALPHA", hence 400 twice. A known brand without
// user tables gives 0 and an empty array, while an unknown brand gives an error and leaves the
// pointer null.
TEST_F(NegFilmCatalogueTest, FilmTypesAreDistinctAndIsoListsKeepDuplicates) {
  CFArrayRef types = nullptr, user = nullptr, speeds = nullptr, orrinUser = nullptr;
  ASSERT_EQ(catalogue_->getProfileFilmTypesForBrand(CFSTR("Kestrel"), &types), 0);
  ASSERT_EQ(catalogue_->getProfileFilmTypesForBrand_ButFactory(CFSTR("Kestrel"), &user), 0);
  ASSERT_EQ(catalogue_->get_ISOS_GivenFilmBrandAndType(CFSTR("Kestrel"), CFSTR("alpha"), &speeds), 0);
  ASSERT_EQ(catalogue_->getProfileFilmTypesForBrand_ButFactory(CFSTR("Orrin"), &orrinUser), 0);
  [[maybe_unused]] const auto held = {Hold(types), Hold(user), Hold(speeds), Hold(orrinUser)};
  EXPECT_EQ(Texts(types), (std::vector<std::string>{"Alpha", "ALPHA"}));
  EXPECT_TRUE(Texts(user).empty()) << "only factory tables carry Kestrel's types";
  EXPECT_EQ(Ints(speeds), (std::vector<SInt32>{160, 400, 400}));
  EXPECT_EQ(Texts(orrinUser), (std::vector<std::string>{"Vista", "Pro"}));
  CFArrayRef none = nullptr;
  EXPECT_EQ(catalogue_->getProfileFilmTypesForBrand(CFSTR("Nobody"), &none), kNegCatBrandUnknown);
  EXPECT_EQ(none, nullptr);
}

// The type is matched without regard to case, so "VISTA" finds "Vista". An unknown type under a
// known brand still returns 0 and leaves the output null, so a caller has to test the pointer as
// well as the code.
TEST_F(NegFilmCatalogueTest, ColourTemperatureOfTheFirstMatchingProfile) {
  CFNumberRef temp = nullptr;
  ASSERT_EQ(catalogue_->get_COLORTEMP_GivenFilmBrandAndType(CFSTR("Orrin"), CFSTR("VISTA"), &temp), 0);
  const auto held = Hold(temp);
  EXPECT_EQ(Int(temp), 5000);
  CFNumberRef untouched = nullptr;
  EXPECT_EQ(catalogue_->get_COLORTEMP_GivenFilmBrandAndType(CFSTR("Orrin"), CFSTR("None"), &untouched), 0);
  EXPECT_EQ(untouched, nullptr);
}

// The lookup compares the film type with the type and the ISO with the
// speed, never a value with any field; no match is -1, not another film.
TEST_F(NegFilmCatalogueTest, ProfilesAreFoundByBrandTypeAndSpeed) {
  // The code and the file are separate expectations: a known brand without a match gives code 0
  // with index -1, while an unknown brand gives an error code, also with -1.
  struct Case {
    const char* brand;
    const char* type;
    SInt32 iso;
    SInt32 code;
    std::string file;  // empty: -1
  } cases[] = {
      {"Kestrel", "Alpha", 400, 0, "negfilm002.00N7"},
      {"Kestrel", "Alpha", 160, 0, "negfilm001.00N7"},
      {"Orrin", "Vista", 160, 0, "UserNFP1.00N7"},
      {"Orrin", "Vista", 5000, 0, ""},  // the colour temperature is no speed
      {"Orrin", "Pro", 1600, 0, ""},
      {"Nobody", "Alpha", 400, kNegCatBrandUnknown, ""},
  };
  for (const Case& c : cases) {
    // Starts at a value that is neither -1 nor a sample film's index, so an expected -1 proves
    // that the call wrote it.
    SInt32 index = 77;
    const auto brand = Hold(Str(c.brand)), type = Hold(Str(c.type));
    EXPECT_EQ(catalogue_->getProfileIndex(&index, static_cast<CFStringRef>(brand.get()),
                                          static_cast<CFStringRef>(type.get()), c.iso),
              c.code)
        << c.brand << " " << c.type << " " << c.iso;
    EXPECT_EQ(index, c.file.empty() ? -1 : IndexOf(c.file)) << c.brand << " " << c.type << " " << c.iso;
  }
}

// The shipped films are spelled "Color Negative ..."; a job or preset saved
// when they were "Colour Negative ..." still finds its film, and only that.
TEST_F(NegFilmCatalogueTest, AFilmTypeInTheEarlierSpellingFindsItsFilm) {
  // Index 7 lies beyond the installed films' 0 to 5, so finding it can only mean that the entry
  // added below was matched.
  SInt32 n = 7, iso = 100;
  const auto index = Hold(CFNumberCreate(nullptr, kCFNumberSInt32Type, &n));
  const auto speed = Hold(CFNumberCreate(nullptr, kCFNumberSInt32Type, &iso));
  const auto key = Hold(Str("CN100.00N7"));
  ASSERT_EQ(catalogue_->addProfileToDictionary(CFSTR("Generic"), CFSTR("Color Negative 100"),
                                               static_cast<CFNumberRef>(speed.get()), nullptr, nullptr,
                                               static_cast<CFNumberRef>(index.get()), static_cast<CFStringRef>(key.get())),
            0);
  // The last two rows are near misses: "Colou" is one letter short and "Colours" one too long.
  // Both must give -1, which shows that the whole word is matched and not just its beginning.
  const struct {
    const char* type;
    SInt32 found;
  } cases[] = {{"Color Negative 100", 7}, {"Colour Negative 100", 7}, {"COLOUR NEGATIVE 100", 7},
               {"Colou Negative 100", -1}, {"Colours Negative 100", -1}};
  for (const auto& c : cases) {
    SInt32 found = 77;
    const auto type = Hold(Str(c.type));
    catalogue_->getProfileIndex(&found, CFSTR("Generic"), static_cast<CFStringRef>(type.get()), 100);
    EXPECT_EQ(c.found, found) << c.type;
  }
}

// Destroying the original before the copy is used shows that the copy keeps its own hold on the
// contents.
TEST_F(NegFilmCatalogueTest, ACopyOutlivesItsOriginalAndStaysApart) {
  auto copy = std::make_unique<NEGCPF_XML_Rep>(*catalogue_);
  catalogue_.reset();
  const auto key = Hold(Str("extra.00N7"));
  SInt32 n = 9;
  const auto index = Hold(CFNumberCreate(nullptr, kCFNumberSInt32Type, &n));
  // The number 9 serves as both speed and index here; only the film type and the number of keys
  // are checked later.
  EXPECT_EQ(copy->addProfileToDictionary(CFSTR("Kestrel"), CFSTR("Beta"), static_cast<CFNumberRef>(index.get()),
                                         nullptr, nullptr, static_cast<CFNumberRef>(index.get()),
                                         static_cast<CFStringRef>(key.get())),
            0);
  // This second copy is taken after "Beta" was added, so both start with four Kestrel films.
  // "Gamma" then goes into the second copy alone; if the two shared their storage, the count below
  // would be 5 instead of 4.
  NEGCPF_XML_Rep other(*copy);
  CFArrayRef types = nullptr;
  ASSERT_EQ(copy->getProfileFilmTypesForBrand(CFSTR("Kestrel"), &types), 0);
  const auto held = Hold(types);
  EXPECT_EQ(Texts(types), (std::vector<std::string>{"Alpha", "ALPHA", "Beta"}));
  const auto key2 = Hold(Str("more.00N7"));
  ASSERT_EQ(other.addProfileToDictionary(CFSTR("Kestrel"), CFSTR("Gamma"), nullptr, nullptr, nullptr, nullptr,
                                         static_cast<CFStringRef>(key2.get())),
            0);
  CFArrayRef after = nullptr;
  ASSERT_EQ(copy->getAllKeysForBrand(CFSTR("Kestrel"), &after), 0);
  const auto held2 = Hold(after);
  EXPECT_EQ(CFArrayGetCount(after), 4) << "the copy's addition did not reach the catalogue it came from";
}

// Saving a user film table enumerates the table again; the films keep
// their keys, so a catalogue made afterwards finds each by its file name.
TEST_F(NegFilmCatalogueTest, KeysAreTheFilmTablesFileNames) {
  CFArrayRef keys = nullptr;
  ASSERT_EQ(catalogue_->getAllKeysForBrand(CFSTR("Orrin"), &keys), 0);
  const auto held = Hold(keys);
  EXPECT_EQ(Texts(keys), (std::vector<std::string>{"negfilm004.00N7", "UserNFP1.00N7", "UserNFP2.00N7"}));
}

TEST_F(NegFilmCatalogueTest, WrittenAsAPropertyListReadBackWhole) {
  const std::string path = root_.Join("catalogue.plist");
  const auto url = Hold(CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(path.c_str()),
                                                                 CFIndex(path.size()), false));
  ASSERT_EQ(catalogue_->writeNEGCPF_XML_To_File(static_cast<CFURLRef>(url.get())), 0);
  CFDataRef data = nullptr;
  SInt32 err = 0;
  ASSERT_TRUE(CFURLCreateDataAndPropertiesFromResource(nullptr, static_cast<CFURLRef>(url.get()), &data, nullptr,
                                                        nullptr, &err));
  const auto heldData = Hold(data);
  // CFEqual must not be given a null reference, so the parse result is asserted before the
  // comparison.
  const auto back = Hold(CFPropertyListCreateFromXMLData(nullptr, data, kCFPropertyListImmutable, nullptr));
  ASSERT_TRUE(back);
  // CFEqual compares the nested contents, not the object identity, so an entry lost or altered on
  // the way through the file makes this fail.
  EXPECT_TRUE(CFEqual(back.get(), catalogue_->getInternalRep()));
}

}  // namespace
