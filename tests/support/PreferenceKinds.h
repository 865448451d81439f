#pragma once

#include "settings/Preferences.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace belvarin::test {

// Every preference answers the calls of the kind the settings table gives it, and refuses the
// others.
inline void ExpectPreferencesFollowTheTable(Preferences& preferences)
{
    for (const SettingDefinition& s : kSettings) {
        const bool tick = s.kind == PreferenceKind::Tick;
        const bool choice = s.kind == PreferenceKind::Choice;
        const bool integer = s.kind == PreferenceKind::Integer || s.kind == PreferenceKind::Position;
        const bool text = choice || s.kind == PreferenceKind::Text;
        const auto expect = [&](bool accepted, const std::function<void()>& call, const char* what) {
            if (accepted)
                EXPECT_NO_THROW(call()) << s.name << ": " << what;
            else
                EXPECT_THROW(call(), std::invalid_argument) << s.name << ": " << what;
        };
        expect(
            tick, [&] { preferences.IsOn(s.key); }, "IsOn");
        expect(
            tick, [&] { preferences.SetOn(s.key, true); }, "SetOn");
        expect(
            choice, [&] { preferences.Choices(s.key); }, "Choices");
        expect(
            text, [&] { preferences.Text(s.key); }, "Text");
        expect(
            text, [&] { preferences.SetText(s.key, "x"); }, "SetText");
        expect(
            integer, [&] { preferences.Integer(s.key); }, "Integer");
        expect(
            integer, [&] { preferences.SetInteger(s.key, 10); }, "SetInteger");
    }
}

} // namespace belvarin::test
