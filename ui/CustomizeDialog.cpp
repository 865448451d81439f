#include "ui/CustomizeDialog.h"

#include "alarms/sound/SoundPlayer.h"
#include "settings/Colors.h"
#include "settings/Settings.h"
#include "ui/AlarmWindow.h"
#include "ui/Forms.h"
#include "ui/Guarded.h"
#include "ui/MessageBox.h"
#include "ui/PreferenceControls.h"
#include "ui/SoundGroup.h"
#include "ui/SoundWords.h"
#include "ui_CustomizeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <iterator>
#include <string>
#include <vector>

namespace belvarin {

using namespace std::chrono_literals;

namespace {

// How long "Test" plays.
constexpr int kTestSeconds = 5;

QIcon Swatch(const ColorIdentifier& c)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor(c.red, c.green, c.blue));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

// The colours' names, in the order of kColorIdentifiers: each its identifier without the "cl".
const char* const kColorNames[] = {
    QT_TRANSLATE_NOOP("CustomizeDialog", "Black"),  QT_TRANSLATE_NOOP("CustomizeDialog", "Maroon"),
    QT_TRANSLATE_NOOP("CustomizeDialog", "Green"),  QT_TRANSLATE_NOOP("CustomizeDialog", "Olive"),
    QT_TRANSLATE_NOOP("CustomizeDialog", "Navy"),   QT_TRANSLATE_NOOP("CustomizeDialog", "Purple"),
    QT_TRANSLATE_NOOP("CustomizeDialog", "Teal"),   QT_TRANSLATE_NOOP("CustomizeDialog", "Gray"),
    QT_TRANSLATE_NOOP("CustomizeDialog", "Silver"), QT_TRANSLATE_NOOP("CustomizeDialog", "Red"),
    QT_TRANSLATE_NOOP("CustomizeDialog", "Lime"),   QT_TRANSLATE_NOOP("CustomizeDialog", "Yellow"),
    QT_TRANSLATE_NOOP("CustomizeDialog", "Blue"),   QT_TRANSLATE_NOOP("CustomizeDialog", "Fuchsia"),
    QT_TRANSLATE_NOOP("CustomizeDialog", "Aqua"),   QT_TRANSLATE_NOOP("CustomizeDialog", "White"),
};
static_assert(std::size(kColorNames) == kColorIdentifiers.size());

void FillColors(QComboBox* combo)
{
    // The item's data is the stored identifier; the list shows the colour's name.
    for (std::size_t i = 0; i < kColorIdentifiers.size(); ++i) {
        const ColorIdentifier& c = kColorIdentifiers[i];
        combo->addItem(Swatch(c), QCoreApplication::translate("CustomizeDialog", kColorNames[i]),
                       QString::fromLatin1(c.text));
    }
    combo->setCurrentIndex(-1);
}

// A family name as the user knows it: without the foundry tag ("Nimbus Sans [urw]") that the font
// database adds where several foundries make a family of that name.
QString WithoutFoundry(const QString& family)
{
    const qsizetype bracket = family.lastIndexOf(QLatin1String(" ["));
    return bracket > 0 && family.endsWith(QLatin1Char(']')) ? family.left(bracket) : family;
}

QStringList FontFamilies()
{
    QStringList families;
    for (const QString& f : QFontDatabase::families())
        families << WithoutFoundry(f);
    families.sort(Qt::CaseInsensitive);
    families.removeDuplicates();
    return families;
}

} // namespace

CustomizeDialog::CustomizeDialog(MessageBoxes& boxes, Preferences& preferences, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::CustomizeDialog>()), m_boxes(boxes), m_preferences(preferences)
{
    ui->setupUi(this);
    MakeFixedDialog(this);
    startAtLogin = ui->startAtLoginCheck;
    hideOnClose = ui->hideOnCloseCheck;
    rememberPosition = ui->rememberPositionCheck;
    fontCombo = ui->fontCombo;
    windowColorCombo = ui->windowColorCombo;
    fontColorCombo = ui->fontColorCombo;
    translucencySlider = ui->translucencySlider;

    const QStringList families = FontFamilies();
    fontCombo->addItems(families);
    fontCombo->setCurrentIndex(-1);
    FillColors(windowColorCombo);
    FillColors(fontColorCombo);
    // Arrow keys do not move the slider, as its step of 0 says; page keys move it by 5.
    translucencySlider->setSingleStep(0);
    AddDesktopGroup();

    FitCaptions(this, {fontCombo});
    // The sound group stands to the right of the others, as high as they are.
    soundGroup = new SoundGroup(m_boxes, this);
    soundGroup->setFont(font());
    soundGroup->setGeometry(width(), ui->alarmWindowBox->y() - 46,
                            std::max(262, soundGroup->minimumSizeHint().width()),
                            ui->statusLabel->y() - ui->alarmWindowBox->y() + 46);
    setFixedWidth(soundGroup->geometry().right() + 4);
    ui->statusLabel->setFixedWidth(width()); // the status bar spans the dialog, however wide
    std::vector<std::string> choices;
    for (const QString& f : families)
        choices.push_back(f.toStdString());
    const int desktopFont = DesktopFontIndex();
    m_preferences.SetFontChoices(std::move(choices),
                                 desktopFont < 0 ? std::string() : families[desktopFont].toStdString());
    BindCheckBox(startAtLogin, m_preferences, Preference::startAtLogin);
    BindCheckBox(hideOnClose, m_preferences, Preference::hideOnClose);
    BindCheckBox(rememberPosition, m_preferences, Preference::rememberPosition);
    BindChoiceCombo(fontCombo, m_preferences, Preference::fontName);
    BindChoiceCombo(windowColorCombo, m_preferences, Preference::windowColor);
    BindChoiceCombo(fontColorCombo, m_preferences, Preference::fontColor);
    BindSlider(translucencySlider, m_preferences, Preference::alphaLevel);
    BindCheckBox(desktopNotification, m_preferences, Preference::notify, true);
    BindIntegerCombo(headsUpCombo, m_preferences, Preference::headsUpMinutes);
    lateLimitCheck = ui->lateLimitCheck;
    lateLimitSpin = ui->lateLimitSpin;
    BindLimit(lateLimitCheck, lateLimitSpin, m_preferences, Preference::lateLimitMinutes);
    soundGroup->EditPreferences(m_preferences);
    connect(ui->openSampleButton, &QPushButton::clicked, this,
            GuardedSlot(m_boxes, [this] { OpenSampleClicked(); }));
    m_testEnd = new QTimer(this);
    m_testEnd->setSingleShot(true);
    m_testEnd->setInterval(std::chrono::seconds(kTestSeconds));
    connect(soundGroup->testButton, &QPushButton::clicked, this,
            GuardedSlot(m_boxes, [this] { TestSoundClicked(); }));
    connect(soundGroup, &SoundGroup::fileChanged, this, [this](const QString& path) {
        Guarded(m_boxes, [&] {
            if (m_player)
                m_player->Prepare(path.toStdString());
        });
    });
}

void CustomizeDialog::TestSoundOn(SoundPlayer* player)
{
    m_player = player;
    if (m_player)
        m_player->Prepare(soundGroup->File());
}

CustomizeDialog::~CustomizeDialog() = default;

void CustomizeDialog::AddDesktopGroup()
{
    // Made here rather than in the form: it goes below whatever groups the form has, and the dialog
    // and its status bar make room for it.
    auto* group = new QGroupBox(QCoreApplication::translate("CustomizeDialog", "Desktop"), this);
    group->setObjectName(QStringLiteral("desktop"));
    desktopNotification = new QCheckBox(
        QCoreApplication::translate("CustomizeDialog", "Also show a desktop notification"), group);
    desktopNotification->setObjectName(QStringLiteral("notify"));
    desktopNotification->setGeometry(8, 18, 233, 17);
    auto* label =
        new QLabel(QCoreApplication::translate("CustomizeDialog", "Remind me before an alarm:"), group);
    label->setObjectName(QStringLiteral("heads_up_label"));
    label->setGeometry(8, 42, 140, 13);
    headsUpCombo = new QComboBox(group);
    headsUpCombo->setObjectName(QStringLiteral("heads_up"));
    for (const int minutes : kHeadsUpMinutes)
        headsUpCombo->addItem(minutes == 0
                                  ? QCoreApplication::translate("CustomizeDialog", "Off")
                                  : QCoreApplication::translate("CustomizeDialog", "%1 minutes").arg(minutes),
                              minutes);
    headsUpCombo->setGeometry(150, 38, 91, 21);
    label->setBuddy(headsUpCombo);
    QWidget* status = ui->statusLabel;
    constexpr int kHeight = 66;
    group->setGeometry(3, status->y(), 249, kHeight - 3);
    status->move(status->x(), status->y() + kHeight);
    setFixedHeight(height() + kHeight);
}

int CustomizeDialog::SelectedColor(const QComboBox* combo)
{
    if (combo->currentIndex() < 0)
        return -1;
    return ColorValue(combo->currentData().toString().toStdString());
}

int CustomizeDialog::DesktopFontIndex() const
{
    // The general font is often an alias ("Sans Serif"); the family it resolves to is listed.
    const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    for (const QString& family : {general.family(), QFontInfo(general).family()}) {
        const int i = fontCombo->findText(WithoutFoundry(family), Qt::MatchFixedString);
        if (i >= 0)
            return i;
    }
    return -1;
}

void CustomizeDialog::OpenSampleClicked()
{
    m_alarmWindow->Show();
}

void CustomizeDialog::Closed()
{
    m_alarmWindow->HideSample();
    // A test still playing ends with the dialog; an alarm's sound is not the test's to stop.
    if (m_testEnd->isActive() && m_player && !m_alarmWindow->AlarmOnScreen())
        m_player->Stop();
    m_testEnd->stop();
}

void CustomizeDialog::TestSoundClicked()
{
    if (!m_player)
        return;
    QLabel* result = soundGroup->testResult;
    if (m_alarmWindow && m_alarmWindow->AlarmOnScreen()) {
        result->setText(QCoreApplication::translate("CustomizeDialog", "Not while an alarm is on screen."));
        return;
    }
    result->clear();
    m_player->Choose(TrialSoundChoice(m_preferences, kTestSeconds), [result](const SoundReport& report) {
        const QString text = SoundTroubleWords(report);
        LogMessageLine(text);
        // A fallback and then nothing at all: both are said.
        result->setText(result->text().isEmpty() ? text : result->text() + QLatin1Char('\n') + text);
    });
    m_player->Play();
    m_testEnd->start();
}

void CustomizeDialog::done(int result)
{
    Closed();
    QDialog::done(result);
}

void CustomizeDialog::showEvent(QShowEvent* event)
{
    PlaceOverParentOnce(this, m_placed);
    QDialog::showEvent(event);
}

} // namespace belvarin
