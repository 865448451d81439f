#pragma once

#include "settings/Preferences.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;
class QSpinBox;

namespace belvarin {

// Each control shows its preference and sets it: a change either way reaches the other, so that
// a window reads the preferences, never another window's controls.

// A tick (IsOn/SetOn), or with `asInteger` an integer preference of 1 or 0.
void BindCheckBox(QCheckBox* box, Preferences& preferences, Preference key, bool asInteger = false);
// A choice of texts: an item's data, or its text where it has none, is the choice; no item, none.
void BindChoiceCombo(QComboBox* combo, Preferences& preferences, Preference key);
// An integer of choices, each item's data one of them.
void BindIntegerCombo(QComboBox* combo, Preferences& preferences, Preference key);
void BindSlider(QSlider* slider, Preferences& preferences, Preference key);
// A limit in minutes that 0 turns off: the box says whether it is on, the spin box how many
// minutes (kept while the box is off, to come back with it).
void BindLimit(QCheckBox* on, QSpinBox* minutes, Preferences& preferences, Preference key);
// A text preference typed in a field: stored when its editing is finished (Enter, or the focus
// leaves), not key by key, since what is half typed may be what must not be stored ("https://user:pass"
// before its "@"); only when `accepted` takes it, where there is one. A text it refuses stays in the
// field only.
void BindLineEdit(QLineEdit* edit, Preferences& preferences, Preference key,
                  std::function<bool(const QString&)> accepted = {});

} // namespace belvarin
