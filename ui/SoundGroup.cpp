#include "ui/SoundGroup.h"

#include "settings/Settings.h"
#include "ui/Guarded.h"
#include "ui/PreferenceControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>

namespace belvarin {

namespace {

// The items of the sound combo box: the built-in chime, the chosen file if any, and the item that
// opens the file dialog. Their data is the path; the chooser's is invalid.
constexpr int kBuiltIn = 0;

} // namespace

SoundGroup::SoundGroup(MessageBoxes& boxes, QWidget* parent)
    : QGroupBox(QCoreApplication::translate("SoundGroup", "Sound"), parent)
{
    setObjectName(QStringLiteral("sound"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(5);

    soundCombo = new QComboBox(this);
    soundCombo->setObjectName(QStringLiteral("sound_file"));
    soundCombo->setAccessibleName(QCoreApplication::translate("SoundGroup", "Alarm sound"));
    soundCombo->addItem(QCoreApplication::translate("SoundGroup", "Built-in chime"), QString());
    soundCombo->addItem(QCoreApplication::translate("SoundGroup", "Choose a file..."));
    auto* soundLabel = new QLabel(QCoreApplication::translate("SoundGroup", "Sound:"), this);
    soundLabel->setObjectName(QStringLiteral("sound_file_label"));
    soundLabel->setBuddy(soundCombo);
    grid->addWidget(soundLabel, 0, 0);
    grid->addWidget(soundCombo, 0, 1, 1, 2);

    volumeSlider = new QSlider(Qt::Horizontal, this);
    volumeSlider->setObjectName(QStringLiteral("volume"));
    volumeSlider->setAccessibleName(QCoreApplication::translate("SoundGroup", "Volume"));
    volumeSlider->setAccessibleDescription(QCoreApplication::translate("SoundGroup", "From 0 to 100 %"));
    volumeSlider->setRange(0, 100);
    volumeSlider->setPageStep(10);
    volumeSlider->setValue(SettingOf(Preference::volume).initial);
    volumeValue = new QLabel(this);
    volumeValue->setObjectName(QStringLiteral("volume_value"));
    volumeValue->setMinimumWidth(volumeValue->fontMetrics().horizontalAdvance(QStringLiteral("100 %")));
    volumeValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* volumeLabel = new QLabel(QCoreApplication::translate("SoundGroup", "Volume"), this);
    volumeLabel->setObjectName(QStringLiteral("volume_label"));
    volumeLabel->setBuddy(volumeSlider);
    grid->addWidget(volumeLabel, 1, 0);
    grid->addWidget(volumeSlider, 1, 1);
    grid->addWidget(volumeValue, 1, 2);

    fadeCombo = new QComboBox(this);
    fadeCombo->setObjectName(QStringLiteral("fade_in"));
    fadeCombo->setAccessibleName(QCoreApplication::translate("SoundGroup", "Fade in"));
    for (const int seconds : kFadeInSeconds)
        fadeCombo->addItem(seconds == 0 ? QCoreApplication::translate("SoundGroup", "Off")
                                        : QCoreApplication::translate("SoundGroup", "%1 s").arg(seconds),
                           seconds);
    auto* fadeLabel = new QLabel(QCoreApplication::translate("SoundGroup", "Fade in"), this);
    fadeLabel->setObjectName(QStringLiteral("fade_in_label"));
    fadeLabel->setBuddy(fadeCombo);
    grid->addWidget(fadeLabel, 2, 0);
    grid->addWidget(fadeCombo, 2, 1, 1, 2);

    limitCombo = new QComboBox(this);
    limitCombo->setObjectName(QStringLiteral("ring_limit"));
    limitCombo->setAccessibleName(QCoreApplication::translate("SoundGroup", "Stop ringing after"));
    for (const int minutes : kRingLimitMinutes)
        limitCombo->addItem(minutes == 0 ? QCoreApplication::translate("SoundGroup", "Never")
                            : minutes == 1
                                ? QCoreApplication::translate("SoundGroup", "1 minute")
                                : QCoreApplication::translate("SoundGroup", "%1 minutes").arg(minutes),
                            minutes);
    auto* limitLabel = new QLabel(QCoreApplication::translate("SoundGroup", "Stop ringing after"), this);
    limitLabel->setObjectName(QStringLiteral("ring_limit_label"));
    limitLabel->setBuddy(limitCombo);
    grid->addWidget(limitLabel, 3, 0);
    grid->addWidget(limitCombo, 3, 1, 1, 2);

    pauseMedia = new QCheckBox(
        QCoreApplication::translate("SoundGroup", "Pause media players while an alarm rings"), this);
    pauseMedia->setObjectName(QStringLiteral("pause_media"));
    pauseMedia->setAccessibleName(pauseMedia->text());
    grid->addWidget(pauseMedia, 4, 0, 1, 3);

    testButton = new QPushButton(QCoreApplication::translate("SoundGroup", "Test"), this);
    testButton->setObjectName(QStringLiteral("test_sound"));
    testButton->setAccessibleName(QCoreApplication::translate("SoundGroup", "Test the sound"));
    testButton->setAutoDefault(false);
    testButton->setToolTip(
        QCoreApplication::translate("SoundGroup", "Plays the sound for 5 seconds, as an alarm would"));
    grid->addWidget(testButton, 5, 0, Qt::AlignLeft);

    testResult = new QLabel(this);
    testResult->setObjectName(QStringLiteral("test_result"));
    testResult->setWordWrap(true);
    testResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    testResult->setTextFormat(Qt::PlainText);
    grid->addWidget(testResult, 6, 0, 1, 3);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);

    chooseFile = [this] { return OpenFileDialog(); };
    connect(volumeSlider, &QSlider::valueChanged, this,
            [this](int value) { volumeValue->setText(QStringLiteral("%1 %").arg(value)); });
    volumeValue->setText(QStringLiteral("%1 %").arg(volumeSlider->value()));
    connect(soundCombo, &QComboBox::activated, this,
            GuardedSlot(boxes, [this] { SoundPicked(soundCombo->currentIndex()); }));
}

std::string SoundGroup::File() const
{
    return soundCombo->itemData(m_lastSound).toString().toStdString();
}

void SoundGroup::EditPreferences(Preferences& preferences)
{
    m_preferences = &preferences;
    BindSlider(volumeSlider, preferences, Preference::volume);
    BindIntegerCombo(fadeCombo, preferences, Preference::fadeInSeconds);
    BindIntegerCombo(limitCombo, preferences, Preference::ringLimitMinutes);
    BindCheckBox(pauseMedia, preferences, Preference::pauseMedia);
    const auto show = [this] {
        const QString path = QString::fromStdString(m_preferences->Text(Preference::soundFile));
        // A file still offered (the user went back to the chime and comes back to it) is picked
        // again; another one takes its place.
        for (int i = 0; i < soundCombo->count(); ++i) {
            const QVariant data = soundCombo->itemData(i);
            if (data.isValid() && data.toString() == path) {
                m_lastSound = i;
                soundCombo->setCurrentIndex(i);
                return;
            }
        }
        Offer(path.toStdString());
    };
    show();
    connect(&preferences, &Preferences::changed, this, [show](Preference key) {
        if (key == Preference::soundFile)
            show();
    });
}

void SoundGroup::SetFile(const std::string& path)
{
    Offer(path);
    if (m_preferences)
        m_preferences->SetText(Preference::soundFile, path);
}

void SoundGroup::Offer(const std::string& path)
{
    // The chosen file's item sits between the built-in chime and the chooser.
    while (soundCombo->count() > 2)
        soundCombo->removeItem(1);
    if (path.empty()) {
        m_lastSound = kBuiltIn;
    } else {
        const QString file = QString::fromStdString(path);
        soundCombo->insertItem(1, QFileInfo(file).fileName(), file);
        soundCombo->setItemData(1, file, Qt::ToolTipRole);
        m_lastSound = 1;
    }
    soundCombo->setCurrentIndex(m_lastSound);
    Q_EMIT fileChanged(QString::fromStdString(path));
}

void SoundGroup::SoundPicked(int index)
{
    if (soundCombo->itemData(index).isValid()) {
        m_lastSound = index;
        if (m_preferences)
            m_preferences->SetText(Preference::soundFile, File());
        return;
    }
    const QString chosen = chooseFile();
    if (chosen.isEmpty())
        soundCombo->setCurrentIndex(m_lastSound); // cancelled: the sound stays what it was
    else
        SetFile(chosen.toStdString());
}

QString SoundGroup::OpenFileDialog()
{
    QString folder = QFileInfo(QString::fromStdString(File())).absolutePath();
    if (File().empty())
        folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("SoundGroup", "Choose a sound"), folder,
        QCoreApplication::translate("SoundGroup",
                                    "Sounds (*.wav *.ogg *.oga *.opus *.flac *.mp3 *.m4a);;All files (*)"));
}

} // namespace belvarin
