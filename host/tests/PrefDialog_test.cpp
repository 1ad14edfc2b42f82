// The preferences dialog's application list.
#include "HostFixture.h"

#include <quasset/PrefDialog.h>

namespace hosttest {
namespace {

class PrefList : public HostTest {
 protected:
  FSSpec App(const std::string& folder, const std::string& name) {
    jobstest::MakeFolder(root_.Join(folder));
    root_.WriteFile(folder + "/" + name, "[Desktop Entry]\nType=Application\nExec=/bin/true\n");
    FSSpec s{};
    EXPECT_EQ(noErr, PathToFSSpec(root_.Join(folder + "/" + name).c_str(), &s));
    return s;
  }
  std::string Row(const QSSETHeader& r, int i) {
    const FSSpec s = r.fsspec(qsset::AppEntry(i));
    return std::string(reinterpret_cast<const char*>(s.name + 1), s.name[0]);
  }
};

TEST_F(PrefList, AddRemoveMoveAndAccept) {
  QSSETHeader r{};
  GetQSSETDefaultHeader(&r);
  for (const char* n : {"1.desktop", "2.desktop", "3.desktop", "4.desktop", "5.desktop"}) {
    const FSSpec a = App("apps", n);
    EXPECT_EQ(1, PrefAddApplication(&r, &a));
  }
  const FSSpec same = App("other", "2.desktop");
  EXPECT_EQ(0, PrefAddApplication(&r, &same));
  EXPECT_EQ(5, PrefRowCount(r));
  EXPECT_EQ(1, PrefRemoveApplication(&r, 2));
  EXPECT_EQ(4, PrefRowCount(r));
  EXPECT_EQ("4.desktop", Row(r, 2));
  EXPECT_EQ("5.desktop", Row(r, 3));
  EXPECT_EQ(0, PrefMoveApplication(&r, 0, true));
  EXPECT_EQ(0, PrefMoveApplication(&r, 3, false));
  EXPECT_EQ(1, PrefMoveApplication(&r, 3, true));
  EXPECT_EQ("5.desktop", Row(r, 2));
  const FSSpec before = r.fsspec(qsset::kPrefDialogApp);
  PrefAccept(&r, before);
  EXPECT_EQ("1.desktop", std::string(reinterpret_cast<const char*>(r.fsspec(qsset::kTargetApp).name + 1), 9));
  root_.WriteFile("apps/plain.txt", "x");
  FSSpec text{};
  ASSERT_EQ(noErr, PathToFSSpec(root_.Join("apps/plain.txt").c_str(), &text));
  EXPECT_EQ(0, PrefAddApplication(&r, &text));
}

TEST_F(PrefList, AFullListTakesNothing) {
  QSSETHeader r{};
  for (int i = 0; i < 10; ++i) {
    const FSSpec a = App("apps", std::to_string(i) + ".desktop");
    EXPECT_EQ(1, PrefAddApplication(&r, &a));
  }
  const FSSpec more = App("apps", "more.desktop");
  EXPECT_EQ(0, PrefAddApplication(&r, &more));
}

}  // namespace
}  // namespace hosttest
