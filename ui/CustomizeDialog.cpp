#include "ui/CustomizeDialog.h"

#include "alarms/sound/SoundPlayer.h"
#include "alarms/sync/SyncReport.h"
#include "alarms/time/Calendar.h"
#include "settings/Colors.h"
#include "settings/Settings.h"
#include "ui/AlarmWindow.h"
#include "ui/Forms.h"
#include "ui/Guarded.h"
#include "ui/MessageBox.h"
#include "ui/PreferenceControls.h"
#include "ui/SoundGroup.h"
#include "ui/SoundWords.h"
#include "ui/SyncWords.h"
#include "ui_CustomizeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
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

void KeepRoomWhenHidden(QWidget* w)
{
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

// A tab widget places its pages only once it is shown. The General page holds what the dialog held
// before it had pages, which was placed before the first showing (the tests read it so): each page
// is placed now where the tab widget will put it, as the style gives its room.
void PlacePagesNow(QTabWidget* pages)
{
    struct StyleOption : QTabWidget
    {
        using QTabWidget::initStyleOption; // protected: reached through the member's own class
    };
    QStyleOptionTabWidgetFrame option;
    (pages->*(&StyleOption::initStyleOption))(&option);
    const QRect room = pages->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, pages);
    for (int i = 0; i < pages->count(); ++i) {
        QWidget* page = pages->widget(i);
        page->resize(room.size());
        page->layout()->setGeometry(page->rect());
    }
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
    : QDialog(parent), ui(std::make_unique<Ui::CustomizeDialog>()), m_boxes(boxes),
      m_preferences(preferences), m_formats(TextFormats::FromLocale())
{
    ui->setupUi(this);
    MakeFixedDialog(this);
    startAtLogin = ui->startAtLoginCheck;
    hideOnClose = ui->hideOnCloseCheck;
    rememberPosition = ui->rememberPositionCheck;
    flashAlarmWindow = ui->flashAlarmWindowCheck;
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
    // The installed families' names are values: the list opens as wide as they need.
    fontCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fontCombo->setMinimumContentsLength(14);
    AddDesktopGroup();
    // The sound group stands to the right of the others, its title beside theirs, as high as they are.
    soundGroup = new SoundGroup(m_boxes, this);
    soundGroup->setFont(font());
    soundGroup->setMinimumWidth(262);
    ui->groupsGrid->addWidget(soundGroup, 2, 1, 2, 1);
    // The rows of the groups on the left put their controls at one x: a label column as wide as the
    // widest label of either.
    int labels = 0;
    for (QGridLayout* grid : {ui->alarmWindowGrid, m_desktopGrid})
        for (int row = 0; row < grid->rowCount(); ++row)
            if (QLayoutItem* item = grid->itemAtPosition(row, 0);
                item && item->widget() && grid->itemAtPosition(row, 1) != item)
                labels = std::max(labels, item->widget()->sizeHint().width());
    for (QGridLayout* grid : {ui->alarmWindowGrid, m_desktopGrid})
        grid->setColumnMinimumWidth(0, labels);
    ui->buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    ui->buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    ui->buttons->button(QDialogButtonBox::Close)
        ->setAccessibleName(ui->buttons->button(QDialogButtonBox::Close)->text().remove(QLatin1Char('&')));
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    SetUpSyncPage();
    layout()->activate(); // sized and placed before the first showing
    PlacePagesNow(ui->pages);
    std::vector<std::string> choices;
    for (const QString& f : families)
        choices.push_back(f.toStdString());
    const int desktopFont = DesktopFontIndex();
    m_preferences.SetFontChoices(std::move(choices),
                                 desktopFont < 0 ? std::string() : families[desktopFont].toStdString());
    BindCheckBox(startAtLogin, m_preferences, Preference::startAtLogin);
    BindCheckBox(hideOnClose, m_preferences, Preference::hideOnClose);
    BindCheckBox(rememberPosition, m_preferences, Preference::rememberPosition);
    BindCheckBox(flashAlarmWindow, m_preferences, Preference::flashAlarmWindow, true);
    BindChoiceCombo(fontCombo, m_preferences, Preference::fontName);
    BindChoiceCombo(windowColorCombo, m_preferences, Preference::windowColor);
    BindChoiceCombo(fontColorCombo, m_preferences, Preference::fontColor);
    BindSlider(translucencySlider, m_preferences, Preference::alphaLevel);
    BindCheckBox(desktopNotification, m_preferences, Preference::notify, true);
    BindIntegerCombo(headsUpCombo, m_preferences, Preference::headsUpMinutes);
    BindCheckBox(wakeForAlarms, m_preferences, Preference::wakeForAlarms, true);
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

CustomizeDialog::~CustomizeDialog()
{
    // Its fields lose the focus as the dialog's widgets go, and their editingFinished would call
    // back into a dialog already half destroyed.
    for (QLineEdit* field : {syncUrlEdit, syncUserEdit, syncPasswordEdit})
        QObject::disconnect(field, &QLineEdit::editingFinished, nullptr, nullptr);
}

void CustomizeDialog::AddDesktopGroup()
{
    // Made here rather than in the form: it goes below the alarm window's group, in the left column.
    auto* group = new QGroupBox(QCoreApplication::translate("CustomizeDialog", "Desktop"), this);
    group->setObjectName(QStringLiteral("desktop"));
    // Rows as the alarm window group has them: a tick across, a label and its control.
    m_desktopGrid = new QGridLayout(group);
    m_desktopGrid->setContentsMargins(ui->alarmWindowGrid->contentsMargins());
    m_desktopGrid->setVerticalSpacing(ui->alarmWindowGrid->verticalSpacing());
    desktopNotification = new QCheckBox(
        QCoreApplication::translate("CustomizeDialog", "Also show a desktop notification"), group);
    desktopNotification->setObjectName(QStringLiteral("notify"));
    desktopNotification->setAccessibleName(desktopNotification->text());
    m_desktopGrid->addWidget(desktopNotification, 0, 0, 1, 2);
    auto* label =
        new QLabel(QCoreApplication::translate("CustomizeDialog", "Remind me before an alarm:"), group);
    label->setObjectName(QStringLiteral("heads_up_label"));
    m_desktopGrid->addWidget(label, 1, 0);
    headsUpCombo = new QComboBox(group);
    headsUpCombo->setObjectName(QStringLiteral("heads_up"));
    headsUpCombo->setAccessibleName(
        QCoreApplication::translate("CustomizeDialog", "Remind me before an alarm"));
    for (const int minutes : kHeadsUpMinutes)
        headsUpCombo->addItem(minutes == 0
                                  ? QCoreApplication::translate("CustomizeDialog", "Off")
                                  : QCoreApplication::translate("CustomizeDialog", "%1 minutes").arg(minutes),
                              minutes);
    m_desktopGrid->addWidget(headsUpCombo, 1, 1);
    label->setBuddy(headsUpCombo);
    wakeForAlarms =
        new QCheckBox(QCoreApplication::translate("CustomizeDialog", "Wake the computer for alarms"), group);
    wakeForAlarms->setObjectName(QStringLiteral("wake_for_alarms"));
    wakeForAlarms->setAccessibleName(wakeForAlarms->text());
    m_desktopGrid->addWidget(wakeForAlarms, 2, 0, 1, 2);
    wakeStatus = new QLabel(group);
    wakeStatus->setObjectName(QStringLiteral("wake_status"));
    wakeStatus->setTextFormat(Qt::PlainText);
    wakeStatus->setWordWrap(true);
    // Room for the longest words, so that the dialog keeps its size when they change.
    wakeStatus->setMinimumHeight(3 * wakeStatus->fontMetrics().lineSpacing());
    wakeStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_desktopGrid->addWidget(wakeStatus, 3, 0, 1, 2);
    m_desktopGrid->setRowStretch(4, 1);
    ui->groupsGrid->addWidget(group, 3, 0);
}

void CustomizeDialog::SetUpSyncPage()
{
    syncUrlEdit = ui->syncUrlEdit;
    syncUrlProblem = ui->syncUrlProblem;
    syncUserEdit = ui->syncUserEdit;
    syncPasswordEdit = ui->syncPasswordEdit;
    syncIntervalCombo = ui->syncIntervalCombo;
    syncNowButton = ui->syncNowButton;
    lastSyncTime = ui->lastSyncTime;
    syncOutcome = ui->syncOutcome;
    // The row of page tabs, which the form cannot name, is named as the pages are.
    if (auto* tabs = ui->pages->findChild<QTabBar*>())
        tabs->setAccessibleName(ui->pages->accessibleName());
    for (const int minutes : kSyncIntervalMinutes)
        syncIntervalCombo->addItem(SyncIntervalWords(minutes), minutes);
    // Room kept for the words under the URL and the outcome, so that the rows stay where they are
    // when the words come and go.
    for (auto [label, lines] : {std::pair{syncUrlProblem, 1}, std::pair{syncOutcome, 3}}) {
        label->setMinimumHeight(lines * label->fontMetrics().lineSpacing());
        KeepRoomWhenHidden(label);
    }
    KeepRoomWhenHidden(ui->syncOutcomeLabel);
    // Wrapped words take the width the fields give the page; their own would widen the dialog with
    // each longer outcome.
    for (QLabel* words : {ui->syncIntro, syncUrlProblem, syncOutcome}) {
        QSizePolicy policy = words->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        words->setSizePolicy(policy);
    }
    // The page is as wide as the other one, and a URL needs the room.
    ui->syncGrid->setColumnStretch(1, 1);
    // A pasted URL often brings blanks at its ends, which are no part of it; they go before it is
    // stored (this runs first, being connected first).
    connect(syncUrlEdit, &QLineEdit::editingFinished, this, [this] {
        if (const QString url = syncUrlEdit->text().trimmed(); url != syncUrlEdit->text())
            syncUrlEdit->setText(url);
    });
    BindLineEdit(syncUrlEdit, m_preferences, Preference::syncUrl,
                 [](const QString& url) { return SyncUrlProblemWords(url).isEmpty(); });
    BindLineEdit(syncUserEdit, m_preferences, Preference::syncUser);
    BindIntegerCombo(syncIntervalCombo, m_preferences, Preference::syncIntervalMinutes);
    connect(syncUrlEdit, &QLineEdit::textChanged, this, [this] { ShowSyncUrlState(); });
    connect(syncPasswordEdit, &QLineEdit::editingFinished, this, [this] { TakePassword(); });
    connect(syncNowButton, &QPushButton::clicked, this, [this] { Q_EMIT syncNowRequested(); });
    ShowSyncState(nullptr, false, false);
}

void CustomizeDialog::ShowSyncUrlState()
{
    const QString problem = SyncUrlProblemWords(syncUrlEdit->text());
    syncUrlProblem->setText(problem);
    syncUrlProblem->setAccessibleName(problem);
    syncUrlProblem->setVisible(!problem.isEmpty());
    syncNowButton->setEnabled(!m_syncRunning && !syncUrlEdit->text().trimmed().isEmpty() &&
                              problem.isEmpty());
}

void CustomizeDialog::TakePassword()
{
    const QString password = syncPasswordEdit->text();
    if (password.isEmpty())
        return;
    syncPasswordEdit->clear();
    Q_EMIT syncPasswordEntered(password);
}

void CustomizeDialog::ShowSyncState(const SyncReport* last, bool running, bool passwordStored)
{
    m_syncRunning = running;
    QString when = QCoreApplication::translate("CustomizeDialog", "Never");
    if (last) {
        const WallSecond local = LocalWallSecond(std::chrono::system_clock::to_time_t(last->finishedAt));
        when = QString::fromStdString(DateText(DayOf(local), m_formats) + ' ' +
                                      TimeText(SecondOfDay(local), m_formats));
    }
    lastSyncTime->setText(when);
    lastSyncTime->setAccessibleName(ui->lastSyncLabel->text() + QLatin1Char(' ') + when);
    const QString outcome = running ? QCoreApplication::translate("CustomizeDialog", "Syncing…")
                            : last  ? SyncOutcomeWords(*last)
                                    : QString();
    syncOutcome->setText(outcome);
    syncOutcome->setAccessibleName(ui->syncOutcomeLabel->text() + QLatin1Char(' ') + outcome);
    syncOutcome->setVisible(!outcome.isEmpty());
    ui->syncOutcomeLabel->setVisible(!outcome.isEmpty());
    syncPasswordEdit->setPlaceholderText(
        passwordStored ? QCoreApplication::translate("CustomizeDialog", "Password stored")
                       : QCoreApplication::translate("CustomizeDialog", "No password stored"));
    ShowSyncUrlState();
}

void CustomizeDialog::SetWakeStatus(const QString& words)
{
    wakeStatus->setText(words);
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
    // What is typed and not yet finished is finished now: the URL and the user name stored, the
    // password handed on and kept in no control, as when the focus leaves a field.
    for (QLineEdit* field : {syncUrlEdit, syncUserEdit, syncPasswordEdit})
        Q_EMIT field->editingFinished();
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
