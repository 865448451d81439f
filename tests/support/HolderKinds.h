#pragma once

#include "settings/LiveSettings.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace belvarin::test {

// Every holder answers the calls of the kind of control the settings table gives it, and refuses
// the others, whatever adapter holds the values.
inline void ExpectHoldersFollowTheTable(LiveSettings& holders)
{
    for (const SettingDefinition& s : kSettings) {
        const bool box = s.kind == HolderKind::CheckBox;
        const bool combo = s.kind == HolderKind::ComboBox;
        const bool integer = s.kind == HolderKind::Integer || s.kind == HolderKind::Position;
        const bool remembered = s.kind == HolderKind::Remembered;
        const auto expect = [&](bool accepted, const std::function<void()>& call, const char* what) {
            if (accepted)
                EXPECT_NO_THROW(call()) << s.name << ": " << what;
            else
                EXPECT_THROW(call(), std::invalid_argument) << s.name << ": " << what;
        };
        expect(
            box, [&] { holders.IsTicked(s.holder); }, "IsTicked");
        expect(
            box, [&] { holders.Tick(s.holder); }, "Tick");
        expect(
            combo, [&] { holders.FindItem(s.holder, "x"); }, "FindItem");
        expect(
            combo, [&] { holders.SelectItem(s.holder, 0); }, "SelectItem");
        expect(
            combo, [&] { holders.ItemText(s.holder); }, "ItemText");
        expect(
            integer, [&] { holders.Integer(s.holder); }, "Integer");
        expect(
            integer, [&] { holders.SetInteger(s.holder, 10); }, "SetInteger");
        expect(
            remembered, [&] { holders.Remembered(s.holder); }, "Remembered");
    }
}

} // namespace belvarin::test
