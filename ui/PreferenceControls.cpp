#include "ui/PreferenceControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

namespace belvarin {

namespace {

QString ItemKey(const QComboBox* combo, int i)
{
    const QVariant data = combo->itemData(i);
    return data.isValid() ? data.toString() : combo->itemText(i);
}

int IndexOfKey(const QComboBox* combo, const std::string& key)
{
    if (key.empty())
        return -1;
    const QString wanted = QString::fromStdString(key);
    for (int i = 0; i < combo->count(); ++i)
        if (ItemKey(combo, i).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Runs `show` now and on every change of `key`, for as long as `control` lives.
template <class Show> void Follow(QObject* control, Preferences& preferences, Preference key, Show show)
{
    show();
    QObject::connect(&preferences, &Preferences::changed, control, [key, show](Preference changed) {
        if (changed == key)
            show();
    });
}

} // namespace

void BindCheckBox(QCheckBox* box, Preferences& preferences, Preference key, bool asInteger)
{
    Follow(box, preferences, key, [box, &preferences, key, asInteger] {
        box->setChecked(asInteger ? preferences.Integer(key) == 1 : preferences.IsOn(key));
    });
    QObject::connect(box, &QCheckBox::toggled, &preferences, [&preferences, key, asInteger](bool on) {
        if (asInteger)
            preferences.SetInteger(key, on ? 1 : 0);
        else
            preferences.SetOn(key, on);
    });
}

void BindChoiceCombo(QComboBox* combo, Preferences& preferences, Preference key)
{
    Follow(combo, preferences, key,
           [combo, &preferences, key] { combo->setCurrentIndex(IndexOfKey(combo, preferences.Text(key))); });
    QObject::connect(combo, &QComboBox::currentIndexChanged, &preferences, [combo, &preferences, key](int i) {
        preferences.SetText(key, i < 0 ? std::string() : ItemKey(combo, i).toStdString());
    });
}

void BindIntegerCombo(QComboBox* combo, Preferences& preferences, Preference key)
{
    Follow(combo, preferences, key, [combo, &preferences, key] {
        if (const int i = combo->findData(preferences.Integer(key)); i >= 0)
            combo->setCurrentIndex(i);
    });
    QObject::connect(combo, &QComboBox::currentIndexChanged, &preferences, [combo, &preferences, key](int i) {
        if (i >= 0)
            preferences.SetInteger(key, combo->itemData(i).toInt());
    });
}

void BindSlider(QSlider* slider, Preferences& preferences, Preference key)
{
    Follow(slider, preferences, key,
           [slider, &preferences, key] { slider->setValue(preferences.Integer(key)); });
    QObject::connect(slider, &QSlider::valueChanged, &preferences,
                     [&preferences, key](int value) { preferences.SetInteger(key, value); });
}

void BindLimit(QCheckBox* on, QSpinBox* minutes, Preferences& preferences, Preference key)
{
    const auto show = [on, minutes, &preferences, key] {
        const int value = preferences.Integer(key);
        // The minutes first: the box's toggle sets the preference from them.
        if (value > 0)
            minutes->setValue(value);
        on->setChecked(value > 0);
        minutes->setEnabled(value > 0);
    };
    Follow(on, preferences, key, show);
    QObject::connect(on, &QCheckBox::toggled, &preferences, [on, minutes, &preferences, key] {
        minutes->setEnabled(on->isChecked());
        preferences.SetInteger(key, on->isChecked() ? minutes->value() : 0);
    });
    QObject::connect(minutes, &QSpinBox::valueChanged, &preferences, [on, &preferences, key](int value) {
        if (on->isChecked())
            preferences.SetInteger(key, value);
    });
}

void BindLineEdit(QLineEdit* edit, Preferences& preferences, Preference key,
                  std::function<bool(const QString&)> accepted)
{
    Follow(edit, preferences, key, [edit, &preferences, key] {
        // The text the user is typing is left as it is, cursor and all, when it is what was stored.
        const QString stored = QString::fromStdString(preferences.Text(key));
        if (edit->text() != stored)
            edit->setText(stored);
    });
    QObject::connect(edit, &QLineEdit::editingFinished, &preferences,
                     [edit, &preferences, key, accepted = std::move(accepted)] {
                         if (!accepted || accepted(edit->text()))
                             preferences.SetText(key, edit->text().toStdString());
                     });
}

} // namespace belvarin
