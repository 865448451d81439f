#include "settings/Settings.h"
#include "alarms/Errors.h"
#include "settings/Colors.h"
#include "support/Fakes.h"
#include "support/MemorySettingsStore.h"
#include "support/PreferenceKinds.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace belvarin {
namespace {

using test::MemorySettingsStore;

class SettingsTest : public ::testing::Test
{
protected:
    SettingsTest() { preferences.SetFontChoices({"DejaVu Sans", "Tahoma"}, ""); }

    void Save() { SaveSettings(store, preferences, entry, "/opt/x/belvarin"); }

    MemorySettingsStore store;
    Preferences preferences;
    test::FakeStartupEntry entry;
};

TEST_F(SettingsTest, EmptyStoreGivesTheDefaults)
{
    LoadSettings(store, preferences);
    EXPECT_FALSE(preferences.IsOn(Preference::startAtLogin) || preferences.IsOn(Preference::hideOnClose) ||
                 preferences.IsOn(Preference::rememberPosition));
    EXPECT_EQ(preferences.Text(Preference::fontName), "Tahoma");
    EXPECT_EQ(preferences.Text(Preference::windowColor), "clBlue");
    EXPECT_EQ(preferences.Text(Preference::fontColor), "clBlack");
    EXPECT_EQ(preferences.Integer(Preference::alphaLevel), 255);
    EXPECT_EQ(preferences.Integer(Preference::windowLeft), 214);
    EXPECT_EQ(preferences.Integer(Preference::windowTop), 132);
    EXPECT_TRUE(store.values.empty());
}

TEST_F(SettingsTest, DefaultsNeedTheirItemInTheList)
{
    preferences.SetFontChoices({"DejaVu Sans"}, "");
    LoadSettings(store, preferences);
    EXPECT_EQ(preferences.Text(Preference::fontName), "");
}

TEST_F(SettingsTest, SaveWritesEveryValue)
{
    preferences.SetText(Preference::alarmDateFormat, "%m/%d/%Y");
    preferences.SetText(Preference::alarmTimeFormat, "%I:%M:%S %p");
    preferences.SetOn(Preference::hideOnClose, true);
    preferences.SetText(Preference::fontName, "DejaVu Sans");
    preferences.SetText(Preference::windowColor, "clRed");
    preferences.SetInteger(Preference::alphaLevel, 128);
    preferences.SetInteger(Preference::windowLeft, -20);
    preferences.SetInteger(Preference::windowTop, -5);
    Save();
    using V = MemorySettingsStore::Value;
    EXPECT_EQ(store.values, (std::map<std::string, V>{{"start", 0},
                                                      {"hide", 1},
                                                      {"font", std::string("DejaVu Sans")},
                                                      {"color", std::string("clRed")},
                                                      {"color_font", std::string("")},
                                                      {"alpha", 128},
                                                      {"poz", 0},
                                                      {"X", -20},
                                                      {"Y", -5},
                                                      {"snooze", 10},
                                                      {"alarm_date_format", std::string("%m/%d/%Y")},
                                                      {"alarm_time_format", std::string("%I:%M:%S %p")},
                                                      {"sound_file", std::string("")},
                                                      {"volume", 100},
                                                      {"fade_in", 0},
                                                      {"ring_limit", 0},
                                                      {"pause_media", 0},
                                                      {"notify", 1},
                                                      {"heads_up", 0},
                                                      {"wake_for_alarms", 1},
                                                      {"list_sort", -1},
                                                      {"late_limit", 30},
                                                      {"speak_message", 0},
                                                      {"flash_alarm_window", 0},
                                                      {"sync_url", std::string("")},
                                                      {"sync_user", std::string("")},
                                                      {"sync_interval", 5}}));
}

// What each stored sound value gives the preferences, and so the alarm's sound; a value that cannot
// be read, or is not one of the choices, leaves the default.
TEST_F(SettingsTest, SoundValuesLoadOrFallBackToTheDefaults)
{
    using V = MemorySettingsStore::Value;
    struct Row
    {
        const char* name;
        V stored;
        SoundChoice expected;
        bool pauses;
        bool raises;
    };
    const SoundChoice defaults;
    const Row rows[] = {
        {"sound_file",
         std::string("/home/u/Music/bells, \"loud\".ogg"),
         {"/home/u/Music/bells, \"loud\".ogg", 100, 0, 0},
         false,
         false},
        {"sound_file", 7, defaults, false, true},
        {"volume", 50, {"", 50, 0, 0}, false, false},
        {"volume", 0, {"", 0, 0, 0}, false, false},
        {"volume", 250, {"", 100, 0, 0}, false, false},
        {"volume", -3, {"", 0, 0, 0}, false, false},
        {"volume", std::string("loud"), defaults, false, true},
        {"fade_in", 30, {"", 100, 30, 0}, false, false},
        {"fade_in", 12, defaults, false, false},
        {"fade_in", std::string("10 s"), defaults, false, true},
        {"ring_limit", 5, {"", 100, 0, 300}, false, false},
        {"ring_limit", 2, defaults, false, false},
        {"pause_media", 1, defaults, true, false},
        {"pause_media", 2, defaults, false, false},
        {"pause_media", std::string("1"), defaults, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemorySettingsStore one;
        one.values = {{row.name, row.stored}, {"hide", 1}};
        Preferences loaded;
        bool raised = false;
        try {
            LoadSettings(one, loaded);
        } catch (const BelvarinError& e) {
            raised = true;
            EXPECT_EQ(e.Problems(), (std::vector<Problem>{{ErrorCode::InvalidDataType, row.name}}))
                << e.what();
        }
        EXPECT_EQ(raised, row.raises);
        EXPECT_TRUE(loaded.IsOn(Preference::hideOnClose)) << "the other values still load";
        const SoundChoice got = SoundChoiceOf(loaded);
        EXPECT_EQ(got.file, row.expected.file);
        EXPECT_EQ(got.volume, row.expected.volume);
        EXPECT_EQ(got.fadeInSeconds, row.expected.fadeInSeconds);
        EXPECT_EQ(got.stopAfterSeconds, row.expected.stopAfterSeconds);
        EXPECT_EQ(loaded.IsOn(Preference::pauseMedia), row.pauses);
    }
}

TEST_F(SettingsTest, SoundValuesRoundTrip)
{
    preferences.SetText(Preference::soundFile, "/music/ring.flac");
    preferences.SetInteger(Preference::volume, 35);
    preferences.SetInteger(Preference::fadeInSeconds, 60);
    preferences.SetInteger(Preference::ringLimitMinutes, 30);
    preferences.SetOn(Preference::pauseMedia, true);
    Save();
    Preferences loaded;
    LoadSettings(store, loaded);
    const SoundChoice got = SoundChoiceOf(loaded);
    EXPECT_EQ(got.file, "/music/ring.flac");
    EXPECT_EQ(got.volume, 35);
    EXPECT_EQ(got.fadeInSeconds, 60);
    EXPECT_EQ(got.stopAfterSeconds, 30 * 60);
    EXPECT_TRUE(loaded.IsOn(Preference::pauseMedia));
}

TEST_F(SettingsTest, AlarmFileFormatsAreRememberedAcrossALoad)
{
    store.values = {{"alarm_date_format", std::string("%d.%m.%Y")},
                    {"alarm_time_format", std::string("%H:%M:%S")}};
    LoadSettings(store, preferences);
    EXPECT_EQ(preferences.Text(Preference::alarmDateFormat), "%d.%m.%Y");
    EXPECT_EQ(preferences.Text(Preference::alarmTimeFormat), "%H:%M:%S");

    // An older preferences file names none: nothing is remembered, and the rest loads as before.
    Preferences older;
    store.values = {{"hide", 1}};
    LoadSettings(store, older);
    EXPECT_EQ(older.Text(Preference::alarmDateFormat), "");
    EXPECT_EQ(older.Text(Preference::alarmTimeFormat), "");
    EXPECT_TRUE(older.IsOn(Preference::hideOnClose));
}

TEST_F(SettingsTest, OnlyTheExactValueOneTicksABox)
{
    for (int value : {0, 2, -1, 1}) {
        Preferences h;
        store.values = {{"start", value}, {"hide", value}, {"poz", value}};
        LoadSettings(store, h);
        EXPECT_EQ(h.IsOn(Preference::startAtLogin), value == 1);
        EXPECT_EQ(h.IsOn(Preference::hideOnClose), value == 1);
        EXPECT_EQ(h.IsOn(Preference::rememberPosition), value == 1);
    }
    store.values = {{"start", 2}};
    entry.present = true;
    Preferences h;
    LoadSettings(store, h);
    SaveSettings(store, h, entry, "/x");
    EXPECT_EQ(std::get<int>(store.values["start"]), 0);
    EXPECT_FALSE(entry.present);
}

TEST_F(SettingsTest, NamesMatchWithoutRegardToCaseAndUnknownOnesLeaveNoSelection)
{
    store.values = {{"color", std::string("CLBLUE")},
                    {"color_font", std::string("clSkyBlue")},
                    {"font", std::string("")}};
    LoadSettings(store, preferences);
    EXPECT_EQ(preferences.Text(Preference::windowColor), "clBlue");
    EXPECT_EQ(preferences.Text(Preference::fontColor), "");
    EXPECT_EQ(preferences.Text(Preference::fontName), "");
    Save();
    EXPECT_EQ(std::get<std::string>(store.values["color"]), "clBlue");
    EXPECT_EQ(std::get<std::string>(store.values["color_font"]), "");
    EXPECT_EQ(std::get<std::string>(store.values["font"]), "");
}

TEST_F(SettingsTest, AlphaIsClampedAndTheHandlerRunsOnlyOnAChange)
{
    const std::pair<int, int> cases[] = {{300, 255}, {-5, 0}, {255, 255}, {128, 128}};
    for (const auto& [stored, shown] : cases) {
        Preferences h;
        std::vector<int> handled;
        QObject::connect(&h, &Preferences::changed, [&](Preference key) {
            if (key == Preference::alphaLevel)
                handled.push_back(h.Integer(key));
        });
        store.values = {{"alpha", stored}};
        LoadSettings(store, h);
        EXPECT_EQ(h.Integer(Preference::alphaLevel), shown);
        EXPECT_EQ(handled, shown == 255 ? std::vector<int>{} : std::vector<int>{shown}) << stored;
        SaveSettings(store, h, entry, "/x");
        EXPECT_EQ(std::get<int>(store.values["alpha"]), shown);
    }
}

TEST_F(SettingsTest, SnoozeKeepsOnlyADurationTheAlarmWindowOffers)
{
    const std::pair<MemorySettingsStore::Value, int> cases[] = {{5, 5},  {60, 60}, {15, 15},  {0, 10},
                                                                {7, 10}, {-5, 10}, {3600, 10}};
    for (const auto& [stored, kept] : cases) {
        Preferences h;
        store.values = {{"snooze", stored}};
        LoadSettings(store, h);
        EXPECT_EQ(h.Integer(Preference::snoozeMinutes), kept) << std::get<int>(stored);
        SaveSettings(store, h, entry, "/x");
        EXPECT_EQ(std::get<int>(store.values["snooze"]), kept);
    }
    Preferences h;
    store.values = {{"snooze", std::string("15")}};
    EXPECT_THROW(LoadSettings(store, h), BelvarinError);
    EXPECT_EQ(h.Integer(Preference::snoozeMinutes), 10);
}

TEST_F(SettingsTest, PositionIsRestoredOnlyWithRememberTicked)
{
    store.values = {{"poz", 1}, {"X", -30}};
    LoadSettings(store, preferences);
    EXPECT_EQ(preferences.Integer(Preference::windowLeft), -30);
    EXPECT_EQ(preferences.Integer(Preference::windowTop), 132) << "Y is missing";

    Preferences h;
    store.values = {{"poz", 0}, {"X", 5}, {"Y", 6}};
    LoadSettings(store, h);
    EXPECT_EQ(h.Integer(Preference::windowLeft), 214);
    h.SetInteger(Preference::windowLeft, 400);
    SaveSettings(store, h, entry, "/x");
    EXPECT_EQ(std::get<int>(store.values["X"]), 400) << "the position is saved all the same";
}

TEST_F(SettingsTest, WrongTypesKeepTheInitialStateAndTheRestLoads)
{
    store.values = {{"start", std::string("1")},
                    {"font", 5},
                    {"color", MemorySettingsStore::Other{}},
                    {"hide", 1},
                    {"alpha", std::string("12")},
                    {"poz", 1},
                    {"X", 10},
                    {"Y", std::string("y")}};
    try {
        LoadSettings(store, preferences);
        ADD_FAILURE();
    } catch (const BelvarinError& e) {
        const auto invalid = [](const char* name) { return Problem{ErrorCode::InvalidDataType, name}; };
        EXPECT_EQ(e.Problems(), (std::vector<Problem>{invalid("start"), invalid("font"), invalid("color"),
                                                      invalid("alpha"), invalid("Y")}))
            << e.what();
    }
    EXPECT_FALSE(preferences.IsOn(Preference::startAtLogin));
    EXPECT_TRUE(preferences.IsOn(Preference::hideOnClose));
    EXPECT_EQ(preferences.Text(Preference::fontName), "");
    EXPECT_EQ(preferences.Text(Preference::fontColor), "clBlack");
    EXPECT_EQ(preferences.Integer(Preference::alphaLevel), 255);
    EXPECT_EQ(preferences.Integer(Preference::windowLeft), 10);
    EXPECT_EQ(preferences.Integer(Preference::windowTop), 132);
}

TEST_F(SettingsTest, StartupEntryFollowsTheBoxOnEverySave)
{
    preferences.SetOn(Preference::startAtLogin, true);
    Save();
    EXPECT_TRUE(entry.present);
    EXPECT_EQ(entry.installed, "/opt/x/belvarin");
    preferences.SetOn(Preference::startAtLogin, false);
    Save();
    EXPECT_FALSE(entry.present);
    Save(); // removing a missing entry is no error
}

TEST_F(SettingsTest, FailingWritesStillWriteTheRestAndRaiseOnce)
{
    store.failingWrites = {"font", "X"};
    entry.fail = true;
    preferences.SetOn(Preference::startAtLogin, true);
    preferences.SetInteger(Preference::alphaLevel, 7);
    try {
        Save();
        ADD_FAILURE();
    } catch (const BelvarinError& e) {
        const auto failed = [](const char* name) { return Problem{ErrorCode::FailedToSetData, name}; };
        EXPECT_EQ(e.Problems(), (std::vector<Problem>{failed("font"), failed("X"), failed("Belvarin")}))
            << e.what();
    }
    EXPECT_EQ(std::get<int>(store.values["alpha"]), 7);
    EXPECT_EQ(std::get<int>(store.values["Y"]), 132);

    MemorySettingsStore closed;
    closed.failOpen = true;
    EXPECT_THROW(SaveSettings(closed, preferences, entry, "/x"), BelvarinError);
    EXPECT_NO_THROW(LoadSettings(closed, preferences)) << "a key that cannot be opened reads as empty";
}

TEST_F(SettingsTest, AStoreThatCannotBeReadLoadsNothing)
{
    store.values = {{"hide", 1}, {"alpha", 9}};
    store.unreadable = FileProblem(ErrorCode::CannotOpenFile, "/c/Belvarin.ini", EACCES);
    try {
        LoadSettings(store, preferences);
        ADD_FAILURE();
    } catch (const UnreadableFileError& e) {
        EXPECT_EQ(e.Problems(), std::vector<Problem>{*store.unreadable});
    }
    EXPECT_FALSE(preferences.IsOn(Preference::hideOnClose));
    EXPECT_EQ(preferences.Integer(Preference::alphaLevel), 255);
}

TEST_F(SettingsTest, UnchangedValuesLeaveTheStoreAlone)
{
    SavedSettings last;
    auto save = [&] { SaveSettings(store, preferences, entry, "/opt/x/belvarin", last); };
    save();
    EXPECT_EQ(store.opens, 1) << "the first save of a run writes";
    store.values.clear(); // so that a write would show
    save();
    EXPECT_EQ(store.opens, 1);
    EXPECT_TRUE(store.values.empty());

    // The alarm window's position counts; so does every other value.
    preferences.SetInteger(Preference::windowLeft, 300);
    save();
    EXPECT_EQ(store.opens, 2);
    EXPECT_EQ(std::get<int>(store.values["X"]), 300);
    preferences.SetText(Preference::alarmTimeFormat, "%H:%M:%S");
    save();
    EXPECT_EQ(store.opens, 3);

    // A failed save is not what was last saved: the next one writes again.
    preferences.SetOn(Preference::hideOnClose, true);
    store.failingWrites = {"hide"};
    EXPECT_THROW(save(), BelvarinError);
    store.failingWrites.clear();
    save();
    EXPECT_EQ(store.opens, 5);
    EXPECT_EQ(std::get<int>(store.values["hide"]), 1);

    // The start-up entry is looked after at every save.
    preferences.SetOn(Preference::startAtLogin, true);
    save();
    EXPECT_TRUE(entry.present);
    entry.present = false;
    save();
    EXPECT_TRUE(entry.present);
}

TEST(Colors, SixteenIdentifiersWithTheirColours)
{
    EXPECT_EQ(kColorIdentifiers.size(), 16u);
    EXPECT_EQ(ColorValue("clBlack"), 0x000000);
    EXPECT_EQ(ColorValue("clMaroon"), 0x800000);
    EXPECT_EQ(ColorValue("clSilver"), 0xC0C0C0);
    EXPECT_EQ(ColorValue("clBlue"), 0x0000FF);
    EXPECT_EQ(ColorValue("clWhite"), 0xFFFFFF);
    EXPECT_EQ(ColorValue("clblue"), -1);
    EXPECT_EQ(ColorValue(""), -1);
    EXPECT_STREQ(kColorIdentifiers[12].text, "clBlue");
}

// What a set leaves and whom it tells: each value by its row's rule, and one `changed` of its own
// key only when the value really changed, so that a window that follows a preference and writes
// it back never loops and a control set from code runs no second handler.
// A link's colour on a light and a dark window: kept where it reads, moved towards white or black
// just until it does where not.
TEST(Colors, ATextColourIsMadeReadableOnItsBackground)
{
    struct Case
    {
        int text, background;
        bool kept;
    };
    const Case cases[] = {
        {0x0000ff, 0xffffff, true},  // the default link on a light window
        {0x0000ff, 0x353535, false}, // ... on a dark one
        {0x800080, 0x2d2d2d, false}, // the default visited link on a dark window
        {0x8ab4f8, 0x202124, true},  // a dark theme's own light link
        {0xffff00, 0xffffff, false}, // yellow on white: darkened
        {0x808080, 0x808080, false}, // no contrast at all
    };
    for (const Case& c : cases) {
        const int shown = ReadableOn(c.text, c.background);
        EXPECT_GE(ContrastRatio(shown, c.background), 4.5) << std::hex << c.text << " on " << c.background;
        EXPECT_EQ(shown == c.text, c.kept) << std::hex << c.text << " on " << c.background;
    }
    EXPECT_DOUBLE_EQ(ContrastRatio(0, 0xffffff), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0x123456, 0x123456), 1.0);
    // Just until it reads: a link on a dark window stays bluish, not white.
    const int link = ReadableOn(0x0000ff, 0x353535);
    EXPECT_GT(link & 0xff, link >> 16 & 0xff);
}

TEST(Preferences, ASetFollowsItsRuleAndTellsOnlyOfARealChange)
{
    struct Row
    {
        Preference key;
        int set;
        int kept;
    };
    const Row rows[] = {
        {Preference::alphaLevel, 300, 255},
        {Preference::alphaLevel, -5, 0},
        {Preference::alphaLevel, 128, 128},
        {Preference::volume, 250, 100},
        {Preference::volume, -3, 0},
        {Preference::notify, 2, 0},
        {Preference::notify, 1, 1},
        {Preference::snoozeMinutes, 7, 10},
        {Preference::snoozeMinutes, 30, 30},
        {Preference::fadeInSeconds, 12, 0},
        {Preference::ringLimitMinutes, 5, 5},
        {Preference::headsUpMinutes, 20, 0},
        {Preference::headsUpMinutes, 15, 15},
        {Preference::windowLeft, -400, -400},
        {Preference::windowTop, SettingOf(Preference::windowTop).initial, 132},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(SettingOf(row.key).name + std::string(" set to ") + std::to_string(row.set));
        Preferences preferences;
        const int before = preferences.Integer(row.key);
        std::vector<Preference> told;
        QObject::connect(&preferences, &Preferences::changed, [&](Preference key) { told.push_back(key); });
        preferences.SetInteger(row.key, row.set);
        EXPECT_EQ(preferences.Integer(row.key), row.kept);
        EXPECT_EQ(told, row.kept == before ? std::vector<Preference>{} : std::vector<Preference>{row.key});
        preferences.SetInteger(row.key, row.kept);
        EXPECT_EQ(told.size(), row.kept == before ? 0u : 1u) << "the same value again tells no one";
    }

    // A choice takes the list's own spelling, or none; a tick and a text tell once per change.
    Preferences preferences;
    std::vector<Preference> told;
    QObject::connect(&preferences, &Preferences::changed, [&](Preference key) { told.push_back(key); });
    preferences.SetText(Preference::windowColor, "CLRED");
    EXPECT_EQ(preferences.Text(Preference::windowColor), "clRed");
    preferences.SetText(Preference::windowColor, "clred");
    preferences.SetText(Preference::fontColor, "clSkyBlue");
    EXPECT_EQ(preferences.Text(Preference::fontColor), "");
    preferences.SetOn(Preference::hideOnClose, true);
    preferences.SetOn(Preference::hideOnClose, true);
    preferences.SetText(Preference::soundFile, "/music/a b.ogg");
    preferences.SetText(Preference::soundFile, "/music/a b.ogg");
    EXPECT_EQ(told, (std::vector<Preference>{Preference::windowColor, Preference::hideOnClose,
                                             Preference::soundFile}));
}

TEST(Preferences, EachPreferenceTakesTheCallsOfItsKind)
{
    Preferences preferences;
    test::ExpectPreferencesFollowTheTable(preferences);
}

} // namespace
} // namespace belvarin
