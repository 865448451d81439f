#include "ui/AlarmOptionsSection.h"

#include "alarms/table/AlarmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimeZone>

namespace belvarin {

namespace {

// The texts of the table below are marked for translation where they stand.
QString Words(const char* text)
{
    return QCoreApplication::translate("AlarmOptionsSection", text);
}

// `what` names the option for a screen reader, which would hear five boxes all named alike.
QCheckBox* AsInCustomize(QWidget* parent, const char* name, QWidget* control, const QString& what)
{
    auto* box = new QCheckBox(QCoreApplication::translate("AlarmOptionsSection", "As in Customize"), parent);
    box->setObjectName(QString::fromLatin1(name));
    //: Accessible name of an "As in Customize" box; %1 is the option ("Volume").
    box->setAccessibleName(
        QCoreApplication::translate("AlarmOptionsSection", "%1 as in Customize").arg(what));
    box->setChecked(true);
    control->setEnabled(false);
    QObject::connect(box, &QCheckBox::toggled, control, [control](bool on) { control->setEnabled(!on); });
    return box;
}

QSpinBox* Spin(QWidget* parent, const char* name, int low, int high, const QString& suffix,
               const QString& accessibleName)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setAccessibleName(accessibleName);
    spin->setRange(low, high);
    spin->setSuffix(suffix);
    return spin;
}

} // namespace

AlarmOptionsSection::AlarmOptionsSection(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("moreOptions"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 8);
    grid->setVerticalSpacing(4);
    int row = 0;
    // A line between the editor as it always was and the section below its buttons.
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    grid->addWidget(rule, row++, 0, 1, 3);
    const auto caption = [&](const char* text, QWidget* buddy) {
        auto* label = new QLabel(Words(text), this);
        label->setBuddy(buddy);
        grid->addWidget(label, row, 0);
    };

    soundFile = new QLineEdit(this);
    soundFile->setObjectName(QStringLiteral("soundFileEdit"));
    soundFile->setAccessibleName(QCoreApplication::translate("AlarmOptionsSection", "Sound file"));
    // A long path shows its end; the whole of it in the tooltip.
    connect(soundFile, &QLineEdit::textChanged, soundFile,
            [this](const QString& path) { soundFile->setToolTip(path); });
    chooseSound = new QPushButton(QCoreApplication::translate("AlarmOptionsSection", "Choose\u2026"), this);
    chooseSound->setObjectName(QStringLiteral("chooseSoundButton"));
    chooseSound->setAccessibleName(QCoreApplication::translate("AlarmOptionsSection", "Choose a sound file"));
    chooseSound->setAutoDefault(false);
    auto* fileRow = new QWidget(this);
    auto* fileLayout = new QHBoxLayout(fileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->addWidget(soundFile, 1);
    fileLayout->addWidget(chooseSound);
    caption(QT_TRANSLATE_NOOP("AlarmOptionsSection", "Sound file:"), soundFile);
    soundCustomize = AsInCustomize(this, "soundCustomize", fileRow, soundFile->accessibleName());
    grid->addWidget(soundCustomize, row, 1);
    grid->addWidget(fileRow, row++, 2);
    connect(chooseSound, &QPushButton::clicked, this, [this] { ChooseSound(); });

    const struct
    {
        const char* caption;
        const char* accessibleName;
        const char* name;
        QSpinBox** spin;
        QCheckBox** box;
        int low, high;
        const char* unit;
    } numbers[] = {
        {QT_TRANSLATE_NOOP("AlarmOptionsSection", "Volume:"),
         QT_TRANSLATE_NOOP("AlarmOptionsSection", "Volume"), "volumeSpin", &volume, &volumeCustomize, 0, 100,
         QT_TRANSLATE_NOOP("AlarmOptionsSection", " %")},
        {QT_TRANSLATE_NOOP("AlarmOptionsSection", "Fade-in:"),
         QT_TRANSLATE_NOOP("AlarmOptionsSection", "Fade-in"), "fadeInSpin", &fadeIn, &fadeInCustomize, 0, 600,
         QT_TRANSLATE_NOOP("AlarmOptionsSection", " s")},
        {QT_TRANSLATE_NOOP("AlarmOptionsSection", "Ring limit:"),
         QT_TRANSLATE_NOOP("AlarmOptionsSection", "Ring limit"), "ringLimitSpin", &ringLimit,
         &ringLimitCustomize, 0, 1440, QT_TRANSLATE_NOOP("AlarmOptionsSection", " min")},
        {QT_TRANSLATE_NOOP("AlarmOptionsSection", "Snooze:"),
         QT_TRANSLATE_NOOP("AlarmOptionsSection", "Snooze length"), "snoozeSpin", &snooze, &snoozeCustomize,
         1, 1440, QT_TRANSLATE_NOOP("AlarmOptionsSection", " min")},
    };
    for (const auto& n : numbers) {
        *n.spin = Spin(this, n.name, n.low, n.high, Words(n.unit), Words(n.accessibleName));
        caption(n.caption, *n.spin);
        *n.box = AsInCustomize(this, (QByteArray(n.name).chopped(4) + "Customize").constData(), *n.spin,
                               Words(n.accessibleName));
        grid->addWidget(*n.box, row, 1);
        grid->addWidget(*n.spin, row++, 2, Qt::AlignLeft);
    }
    volume->setValue(100);
    ringLimit->setSpecialValueText(QCoreApplication::translate("AlarmOptionsSection", "until stopped"));
    snooze->setValue(10);

    timeZone = new QComboBox(this);
    timeZone->setObjectName(QStringLiteral("timeZoneCombo"));
    timeZone->setEditable(true);
    timeZone->setInsertPolicy(QComboBox::NoInsert);
    timeZone->setAccessibleName(QCoreApplication::translate("AlarmOptionsSection", "Time zone"));
    timeZone->lineEdit()->setAccessibleName(timeZone->accessibleName()); // typed into, a control of its own
    timeZone->addItem(QCoreApplication::translate("AlarmOptionsSection", "As in Customize"));
    timeZone->setToolTip(
        QCoreApplication::translate("AlarmOptionsSection", "As in Customize: the computer's local time"));
    caption(QT_TRANSLATE_NOOP("AlarmOptionsSection", "Time zone:"), timeZone);
    grid->addWidget(timeZone, row++, 1, 1, 2);

    testButton = new QPushButton(QCoreApplication::translate("AlarmOptionsSection", "Test"), this);
    testButton->setObjectName(QStringLiteral("testAlarmSound"));
    testButton->setAccessibleName(
        QCoreApplication::translate("AlarmOptionsSection", "Test this alarm's sound"));
    testButton->setAutoDefault(false);
    testButton->setToolTip(
        QCoreApplication::translate("AlarmOptionsSection", "Plays this alarm's sound as it will ring"));
    testResult = new QLabel(this);
    testResult->setObjectName(QStringLiteral("testAlarmSoundResult"));
    testResult->setTextFormat(Qt::PlainText);
    testResult->setWordWrap(true);
    grid->addWidget(testButton, row, 0);
    grid->addWidget(testResult, row++, 1, 1, 2);
    grid->setColumnStretch(2, 1);
}

void AlarmOptionsSection::FillZones()
{
    if (m_zonesFilled)
        return;
    m_zonesFilled = true;
    QStringList zones;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
        zones << QString::fromUtf8(id);
    const QString shown = timeZone->currentText();
    timeZone->addItems(zones);
    auto* completer = new QCompleter(zones, timeZone);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    timeZone->setCompleter(completer);
    timeZone->setEditText(shown);
}

void AlarmOptionsSection::Show(const AlarmOptions& o)
{
    m_shown = o;
    testResult->clear();
    soundCustomize->setChecked(!o.soundFile);
    soundFile->setText(QString::fromStdString(o.soundFile.value_or(std::string())));
    volumeCustomize->setChecked(!o.volumePercent);
    volume->setValue(o.volumePercent.value_or(100));
    fadeInCustomize->setChecked(!o.fadeInSeconds);
    fadeIn->setValue(o.fadeInSeconds.value_or(0));
    ringLimitCustomize->setChecked(!o.ringLimitMinutes);
    ringLimit->setValue(o.ringLimitMinutes.value_or(0));
    snoozeCustomize->setChecked(!o.snoozeMinutes);
    snooze->setValue(o.snoozeMinutes.value_or(10));
    if (o.timeZone) {
        FillZones();
        timeZone->setEditText(QString::fromStdString(*o.timeZone));
    } else {
        timeZone->setCurrentIndex(0);
        timeZone->setEditText(timeZone->itemText(0));
    }
}

AlarmOptions AlarmOptionsSection::Edited() const
{
    AlarmOptions o;
    o.speak = m_shown.speak;
    o.syncId = m_shown.syncId;
    if (!soundCustomize->isChecked())
        o.soundFile = soundFile->text().toStdString();
    if (!volumeCustomize->isChecked())
        o.volumePercent = volume->value();
    if (!fadeInCustomize->isChecked())
        o.fadeInSeconds = fadeIn->value();
    if (!ringLimitCustomize->isChecked())
        o.ringLimitMinutes = ringLimit->value();
    if (!snoozeCustomize->isChecked())
        o.snoozeMinutes = snooze->value();
    const QString zone = timeZone->currentText().trimmed();
    if (!zone.isEmpty() && zone != timeZone->itemText(0))
        o.timeZone = zone.toStdString();
    return o;
}

std::optional<QString> AlarmOptionsSection::Refusal(const AlarmOptions& edited,
                                                    const AlarmOptions& shown) const
{
    // Only what was changed here is held to the rules (the command line's and the bus's too): a
    // stored value the controls could not show stays as it was.
    AlarmOptions changed;
    const auto take = [](auto& into, const auto& now, const auto& before) {
        if (now != before)
            into = now;
    };
    take(changed.soundFile, edited.soundFile, shown.soundFile);
    take(changed.volumePercent, edited.volumePercent, shown.volumePercent);
    take(changed.timeZone, edited.timeZone, shown.timeZone);
    const OptionsRefusal refusal = OptionsProblem(changed);
    switch (refusal.option) {
    case OptionsRefusal::Option::SoundFile:
        //: %1 is the path typed or chosen.
        return QCoreApplication::translate("AlarmOptionsSection",
                                           "Sound file: \"%1\" does not exist or cannot be read.")
            .arg(QString::fromStdString(refusal.value));
    case OptionsRefusal::Option::Volume:
        return QCoreApplication::translate("AlarmOptionsSection", "Volume: %1 is not between 0 and 100.")
            .arg(*edited.volumePercent);
    case OptionsRefusal::Option::TimeZone:
        //: %1 is the zone typed.
        return QCoreApplication::translate("AlarmOptionsSection",
                                           "Time zone: \"%1\" is not a time zone this computer knows.")
            .arg(QString::fromStdString(refusal.value));
    default:
        // The spin boxes keep fade-in, ring limit and snooze within what the rules allow.
        return std::nullopt;
    }
}

void AlarmOptionsSection::ChooseSound()
{
    QString folder = QFileInfo(soundFile->text()).absolutePath();
    if (soundFile->text().isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    const QString chosen = QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("SoundGroup", "Choose a sound"), folder,
        QCoreApplication::translate("SoundGroup",
                                    "Sounds (*.wav *.ogg *.oga *.opus *.flac *.mp3 *.m4a);;All files (*)"));
    if (!chosen.isEmpty())
        soundFile->setText(chosen);
}

void AlarmOptionsSection::showEvent(QShowEvent* event)
{
    FillZones();
    QWidget::showEvent(event);
}

} // namespace belvarin
