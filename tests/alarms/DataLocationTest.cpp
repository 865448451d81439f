#include "alarms/database/DataLocation.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

namespace fs = std::filesystem;

namespace belvarin::test {
namespace {

EnvironmentLookup Env(std::map<std::string, std::string> values)
{
    return [values](const char* name) {
        const auto it = values.find(name);
        return it == values.end() ? std::string() : it->second;
    };
}

TEST(DataLocationTest, ADataFolderBesideTheExecutableMakesAPortableCopy)
{
    TempDir dir;
    fs::create_directories(dir / "prog dir" / "Data");
    const DataLocation l =
        FindDataLocation(dir / "prog dir", "../share/belvarin", Env({{"HOME", "/home/u"}}));
    EXPECT_TRUE(l.portable);
    EXPECT_EQ(l.databaseFile, dir / "prog dir" / "Data" / "alarm.blv");
    EXPECT_EQ(l.soundFile, dir / "prog dir" / "Data" / "sound.wav");
}

TEST(DataLocationTest, InstalledKeepsAlarmsPerUserAndReadsTheSoundFromItsPrefix)
{
    TempDir dir;
    const fs::path bin = dir / "usr" / "bin";
    fs::create_directories(bin);
    struct Case
    {
        std::map<std::string, std::string> env;
        fs::path database;
    };
    const Case cases[] = {
        {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/xdg/data"}}, "/xdg/data/Belvarin/alarm.blv"},
        {{{"HOME", "/home/u"}}, "/home/u/.local/share/Belvarin/alarm.blv"},
        {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", ""}}, "/home/u/.local/share/Belvarin/alarm.blv"},
        {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "relative/data"}},
         "/home/u/.local/share/Belvarin/alarm.blv"},
    };
    for (const Case& c : cases) {
        const DataLocation l = FindDataLocation(bin, "../share/belvarin", Env(c.env));
        EXPECT_FALSE(l.portable);
        EXPECT_EQ(l.databaseFile, c.database);
        EXPECT_EQ(l.soundFile, dir / "usr" / "share" / "belvarin" / "sound.wav");
    }
    EXPECT_FALSE(fs::exists(bin / "Data")) << "finding the place writes nothing beside the executable";
    EXPECT_EQ(fs::directory_iterator(bin), fs::directory_iterator());
}

TEST(DataLocationTest, WithoutHomeTheUsersHomeFolderFromThePasswordDatabase)
{
    const fs::path home = UserDataHome(Env({}));
    EXPECT_TRUE(home.is_absolute()) << home;
    EXPECT_EQ(home.filename(), "share");
}

} // namespace
} // namespace belvarin::test
