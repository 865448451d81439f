#include "settings/QSettingsStore.h"
#include "alarms/Errors.h"
#include "settings/Preferences.h"
#include "settings/Settings.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace belvarin {
namespace {

class QSettingsStoreTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new test::TempDir;
        ::setenv("XDG_CONFIG_HOME", s_dir->Path().c_str(), 1);
    }
    static void TearDownTestSuite() { delete s_dir; }
    void SetUp() override { std::filesystem::remove_all(s_dir->Path() / "Belvarin"); }

    static std::filesystem::path File() { return s_dir->Path() / "Belvarin/Belvarin.ini"; }

    static test::TempDir* s_dir;
};
test::TempDir* QSettingsStoreTest::s_dir = nullptr;

TEST_F(QSettingsStoreTest, LivesInTheUsersConfigFolder)
{
    QSettingsStore store;
    EXPECT_EQ(store.FileName(), File().string());
}

TEST_F(QSettingsStoreTest, StringsRoundTripThroughTheFile)
{
    const std::string texts[] = {"a, b",     "\"quoted\"", "@leading at", "semi;colon", "Fönt Ünïcode 字体",
                                 "",         " padded ",   "back\\slash", "=equals=",   "#hash",
                                 "[section]"};
    {
        QSettingsStore store;
        store.OpenKey(kSettingsKey);
        int i = 0;
        for (const std::string& t : texts)
            store.WriteString("s" + std::to_string(i++), t);
        store.WriteInteger("neg", -2147483647 - 1);
        store.CloseKey();
    }
    ASSERT_TRUE(std::filesystem::exists(File()));
    QSettingsStore store;
    store.OpenKey(kSettingsKey);
    int i = 0;
    for (const std::string& t : texts)
        EXPECT_EQ(store.ReadString("s" + std::to_string(i++)), t);
    EXPECT_EQ(store.ReadInteger("neg"), INT32_MIN);
    EXPECT_EQ(store.ReadString("neg"), "-2147483648") << "any value reads as a string";
}

TEST_F(QSettingsStoreTest, IntegersAreSigned32BitDecimalTexts)
{
    test::WriteBytes(File(), "[General]\nok=-7\nbig=2147483648\nword=one\nhex=0x1\nempty=\nlist=1,2\n");
    QSettingsStore store;
    store.OpenKey(kSettingsKey);
    EXPECT_EQ(store.ReadInteger("ok"), -7);
    for (const char* name : {"big", "word", "hex", "empty", "list"}) {
        try {
            store.ReadInteger(name);
            ADD_FAILURE() << name;
        } catch (const BelvarinError& e) {
            EXPECT_EQ(e.Problems(), (std::vector<Problem>{{ErrorCode::InvalidDataType, name}}));
        }
    }
    EXPECT_FALSE(store.ValueExists("missing"));
    EXPECT_TRUE(store.DeleteValue("ok"));
    EXPECT_FALSE(store.DeleteValue("ok"));
}

TEST_F(QSettingsStoreTest, SettingsSurviveARestartThroughTheRealFile)
{
    Preferences before;
    before.SetOn(Preference::hideOnClose, true);
    before.SetOn(Preference::rememberPosition, true);
    before.SetText(Preference::windowColor, "clRed");
    before.SetText(Preference::fontColor, "clWhite");
    before.SetInteger(Preference::alphaLevel, 100);
    before.SetInteger(Preference::windowLeft, -12);
    before.SetInteger(Preference::windowTop, 40);
    {
        QSettingsStore store;
        test::FakeStartupEntry entry;
        SaveSettings(store, before, entry, "/x");
    }
    Preferences after;
    QSettingsStore store;
    LoadSettings(store, after);
    EXPECT_TRUE(after.IsOn(Preference::hideOnClose));
    EXPECT_FALSE(after.IsOn(Preference::startAtLogin));
    EXPECT_EQ(after.Text(Preference::windowColor), "clRed");
    EXPECT_EQ(after.Text(Preference::fontColor), "clWhite");
    EXPECT_EQ(after.Text(Preference::fontName), "");
    EXPECT_EQ(after.Integer(Preference::alphaLevel), 100);
    EXPECT_EQ(after.Integer(Preference::windowLeft), -12);
    EXPECT_EQ(after.Integer(Preference::windowTop), 40);
}

TEST_F(QSettingsStoreTest, ANewFileIsTheOwnersOnlyAndAnExistingOneKeepsItsMode)
{
    const mode_t umaskBefore = ::umask(022);
    const auto save = [] {
        QSettingsStore store;
        store.OpenKey(kSettingsKey);
        store.WriteInteger("start", 1);
        store.CloseKey();
    };
    const auto mode = [] {
        struct stat st
        {
        };
        EXPECT_EQ(::stat(File().c_str(), &st), 0);
        return st.st_mode & 07777;
    };
    save();
    EXPECT_EQ(mode(), 0600u);
    ::chmod(File().c_str(), 0644);
    save();
    EXPECT_EQ(mode(), 0644u);
    ::umask(umaskBefore);
}

TEST_F(QSettingsStoreTest, UnwritableFileRaisesOnClose)
{
    std::filesystem::create_directories(File()); // a folder where the file should be
    QSettingsStore store;
    store.OpenKey(kSettingsKey);
    store.WriteInteger("start", 1);
    try {
        store.CloseKey();
        ADD_FAILURE();
    } catch (const BelvarinError& e) {
        EXPECT_EQ(e.Code(), ErrorCode::CannotCreateFile);
        EXPECT_EQ(e.Subject(), File().string());
    }
}

TEST_F(QSettingsStoreTest, AFileThatCannotBeReadIsToldApart)
{
    QSettingsStore store;
    EXPECT_EQ(store.Unreadable(), std::nullopt) << "a missing file is an empty store";
    test::WriteBytes(File(), "[General]\nhide=1\n");
    EXPECT_EQ(store.Unreadable(), std::nullopt);

    // Denied for real also as root: the file belongs to root and only root may read it, and an
    // unprivileged user looks at it.
    std::filesystem::permissions(
        s_dir->Path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                           std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                           std::filesystem::perms::others_exec);
    std::filesystem::permissions(File().parent_path(), std::filesystem::perms::owner_all |
                                                           std::filesystem::perms::others_read |
                                                           std::filesystem::perms::others_exec);
    std::filesystem::permissions(File(), std::filesystem::perms::owner_write);
    EXPECT_EQ(test::RunUnprivileged([] {
                  const auto why = QSettingsStore().Unreadable();
                  return why == FileProblem(ErrorCode::CannotOpenFile, File().string(), EACCES) ? 0 : 1;
              }),
              0);
    std::filesystem::permissions(File(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    std::filesystem::remove(File());
    std::filesystem::create_directories(File()); // a folder where the file should be
    EXPECT_EQ(store.Unreadable(), FileProblem(ErrorCode::CannotOpenFile, File().string(), EISDIR));
}

} // namespace
} // namespace belvarin
