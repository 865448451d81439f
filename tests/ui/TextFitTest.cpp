// Every text a window shows fits its control, in English, in the pseudo-translation (a third longer)
// and in each language of the catalogues, at the sizes the windows have when they open: measured
// with the control's font against the room its style gives the text, never by the control's own
// size hint, which a control does not have to honour.
#include "alarms/sync/SyncReport.h"
#include "app/Heartbeat.h"
#include "support/FormsFixture.h"
#include "support/Widgets.h"
#include "ui/AboutBox.h"
#include "ui/AlarmEditor.h"
#include "ui/AlarmListView.h"
#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"
#include "ui/MainWindow.h"
#include "ui/RepeatRuleDialog.h"

#include <QHeaderView>
#include <QLayout>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QTreeView>

#include <memory>
#include <set>

namespace belvarin::test {
namespace {

QString NameOf(const QWidget* w)
{
    QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (const QWidget* window = w->window(); window != w)
        name = NameOf(window) + u'/' + name;
    return name;
}

// The width of a caption as it is drawn: the mnemonic's "&" takes no room.
int CaptionWidth(const QFontMetrics& fm, const QString& text)
{
    return fm.size(Qt::TextShowMnemonic, text).width();
}

// Combo boxes of values, not texts of the program: the font families of the system.
const std::set<QString> kValueCombos = {QStringLiteral("fontCombo")};

// The misfits of one window: each says where, the text, what it needs and what it has.
class FitCheck
{
public:
    std::vector<QString> misfits;

    void Window(QWidget* window)
    {
        if (!window->isVisible()) {
            misfits.push_back(NameOf(window) + QStringLiteral(": not shown"));
            return;
        }
        Control(window);
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->window() == window && w->isVisible())
                Control(w);
        for (QMenu* menu : window->findChildren<QMenu*>())
            Menu(menu);
    }

    void Menu(QMenu* menu)
    {
        menu->ensurePolished();
        const QFontMetrics fm(menu->font());
        const QRect screen = menu->screen()->availableGeometry();
        if (menu->sizeHint().width() > screen.width())
            Misfit(menu, menu->title(), menu->sizeHint().width(), screen.width());
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const int needed = CaptionWidth(fm, action->text());
            const int room = menu->actionGeometry(action).width();
            if (needed > room)
                Misfit(menu, action->text(), needed, room);
        }
    }

private:
    void Misfit(const QWidget* w, const QString& text, int needed, int room, const char* what = "wide")
    {
        misfits.push_back(
            QStringLiteral("%1 \"%2\": needs %3 px %4, has %5")
                .arg(NameOf(w), text, QString::number(needed), QLatin1String(what), QString::number(room)));
    }
    void Check(const QWidget* w, const QString& text, QSize needed, QSize room)
    {
        if (needed.width() > room.width())
            Misfit(w, text, needed.width(), room.width());
        else if (needed.height() > room.height())
            Misfit(w, text, needed.height(), room.height(), "high");
    }

    void Control(QWidget* w)
    {
        if (w->width() <= 0 || w->height() <= 0)
            return; // takes no room on screen, so shows nothing
        const QFontMetrics fm(w->font());
        QStyle* style = w->style();
        if (auto* label = qobject_cast<QLabel*>(w))
            Label(label);
        else if (auto* box = qobject_cast<QCheckBox*>(w); box && !box->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            Check(box, box->text(), fm.size(Qt::TextShowMnemonic, box->text()), room.size());
        } else if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            const QRect room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
            Check(radio, radio->text(), fm.size(Qt::TextShowMnemonic, radio->text()), room.size());
        } else if (auto* push = qobject_cast<QPushButton*>(w); push && !push->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            option.features = push->menu() ? QStyleOptionButton::HasMenu : QStyleOptionButton::None;
            if (push->isDefault() || push->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            if (push->menu())
                room.setWidth(room.width() -
                              style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, push));
            if (!push->icon().isNull())
                room.setWidth(room.width() - push->iconSize().width() - 4);
            Check(push, push->text(), fm.size(Qt::TextShowMnemonic, push->text()), room.size());
        } else if (auto* tool = qobject_cast<QToolButton*>(w); tool && !tool->text().isEmpty())
            ToolButton(tool);
        else if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.textAlignment = group->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            if (group->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            option.features = group->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
            const QRect label =
                style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            // The style sizes the title's place from its text; it must lie inside the box.
            const int needed = std::max(label.width(), CaptionWidth(fm, group->title().trimmed()));
            if (std::max(0, label.left()) + needed > group->width())
                Misfit(group, group->title(), needed, group->width() - std::max(0, label.left()));
        } else if (auto* combo = qobject_cast<QComboBox*>(w);
                   combo && !kValueCombos.count(combo->objectName()))
            Combo(combo);
        else if (auto* line = qobject_cast<QLineEdit*>(w); line && !line->placeholderText().isEmpty()) {
            QStyleOptionFrame option;
            option.initFrom(line);
            option.rect = line->rect();
            option.lineWidth =
                line->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line) : 0;
            const QRect room = style->subElementRect(QStyle::SE_LineEditContents, &option, line)
                                   .marginsRemoved(line->textMargins());
            const int needed = fm.horizontalAdvance(line->placeholderText());
            if (needed > room.width() - 4) // QLineEdit's own two pixels each side
                Misfit(line, line->placeholderText(), needed, room.width() - 4);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            // A count at its widest with its words; a date or a time as it shows now.
            auto* count = qobject_cast<QSpinBox*>(spin);
            const QString widest =
                count ? count->prefix() + QString::number(count->maximum()) + count->suffix() : spin->text();
            if (auto* edit = spin->findChild<QLineEdit*>()) {
                const int room = edit->contentsRect().marginsRemoved(edit->textMargins()).width() - 4;
                if (fm.horizontalAdvance(widest) > room)
                    Misfit(spin, widest, fm.horizontalAdvance(widest), room);
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            const int padding = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                const int needed = CaptionWidth(fm, tabs->tabText(i)) + padding;
                if (needed > tabs->tabRect(i).width())
                    Misfit(tabs, tabs->tabText(i), needed, tabs->tabRect(i).width());
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(w))
            Header(header);

        else if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (QAction* action : bar->actions()) {
                const QRect place = bar->actionGeometry(action);
                const int needed = CaptionWidth(fm, action->text());
                if (action->isVisible() &&
                    (place.isEmpty() || !bar->rect().contains(place) || place.width() < needed))
                    Misfit(bar, action->text(), needed, bar->rect().intersected(place).width());
            }
        // A layout that could not make its window large enough squeezes what it holds.
        if (QLayout* layout = w->layout(); layout && w->isVisible()) {
            const QSize least = layout->minimumSize();
            if (least.width() > w->width() || least.height() > w->height())
                Misfit(w, QStringLiteral("(its layout)"), std::max(least.width(), least.height()),
                       least.width() > w->width() ? w->width() : w->height());
        }
        Placement(w);
    }

    void Label(QLabel* label)
    {
        if (label->text().isEmpty())
            return;
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                    -label->margin());
        if (label->indent() > 0)
            room.setLeft(room.left() + label->indent());
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        QSize needed;
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(label->text());
            if (label->wordWrap())
                document.setTextWidth(room.width());
            needed = QSize(qCeil(label->wordWrap() ? document.size().width() : document.idealWidth()),
                           qCeil(document.size().height()));
        } else {
            int flags = Qt::AlignLeft | Qt::AlignTop;
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
            if (label->buddy())
                flags |= Qt::TextShowMnemonic;
            needed = label->fontMetrics()
                         .boundingRect(QRect(0, 0, label->wordWrap() ? room.width() : 100000, 100000), flags,
                                       label->text())
                         .size();
        }
        Check(label, label->text(), needed, room.size());
    }

    void ToolButton(QToolButton* tool)
    {
        QStyle* style = tool->style();
        QStyleOptionToolButton option;
        option.initFrom(tool);
        option.text = tool->text();
        option.icon = tool->icon();
        option.iconSize = tool->iconSize();
        option.toolButtonStyle = tool->toolButtonStyle();
        option.subControls = QStyle::SC_ToolButton;
        option.features = QStyleOptionToolButton::None;
        if (tool->popupMode() == QToolButton::MenuButtonPopup) {
            option.subControls |= QStyle::SC_ToolButtonMenu;
            option.features |= QStyleOptionToolButton::MenuButtonPopup;
        }
        if (tool->menu() || tool->popupMode() != QToolButton::DelayedPopup)
            option.features |= QStyleOptionToolButton::HasMenu;
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, tool);
        QRect room = style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, tool)
                         .adjusted(frame, frame, -frame, -frame);
        // An arrow stands where an icon would.
        const bool icon = (!tool->icon().isNull() || tool->arrowType() != Qt::NoArrow) &&
                          tool->toolButtonStyle() != Qt::ToolButtonTextOnly;
        if (icon && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            room.setWidth(room.width() - tool->iconSize().width() - 4);
        else if (icon && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            room.setHeight(room.height() - tool->iconSize().height() - 3);
        if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
            Check(tool, tool->text(), tool->fontMetrics().size(Qt::TextShowMnemonic, tool->text()),
                  room.size());
    }

    void Combo(QComboBox* combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.currentText = combo->currentText();
        option.iconSize = combo->iconSize();
        option.subControls = QStyle::SC_All;
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const QFontMetrics fm(combo->font());
        // Each item shows in the field once it is chosen; the popup is at least as wide.
        for (int i = 0; i < combo->count(); ++i) {
            int room = field.width() - 2; // the label's pixel each side
            if (!combo->itemIcon(i).isNull())
                room -= combo->iconSize().width() + 4;
            const int needed = fm.horizontalAdvance(combo->itemText(i));
            if (needed > room)
                Misfit(combo, combo->itemText(i), needed, room);
        }
    }

public:
    void Header(QHeaderView* header)
    {
        if (!header->model() || header->isHidden())
            return;
        const QFontMetrics fm(header->font());
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString text = header->model()->headerData(i, header->orientation()).toString();
            int needed = fm.size(0, text).width() + 2 * margin;
            // A header that sorts by a click may show the mark on any section.
            if (header->isSortIndicatorShown() &&
                (header->sectionsClickable() || header->sortIndicatorSection() == i))
                needed += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
            // The last section runs to the view's edge at the least.
            int room = header->sectionSize(i);
            if (header->visualIndex(i) == header->count() - 1)
                room = std::max(room, header->width() - header->sectionViewportPosition(i));
            if (needed > room)
                Misfit(header, text, needed, room);
        }
    }

    // Each cell's text inside its column, as the view's style lays it out; and the columns inside the view.
    void Cells(QTreeView* view)
    {
        const QAbstractItemModel* model = view->model();
        if (!model || view->isHidden())
            return;
        const QFontMetrics fm(view->font());
        // The style's margin each side, and the list's cells start 2 pixels in.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QString text = model->index(row, column).data().toString();
                const int needed = fm.horizontalAdvance(text) + 2 * margin + 2;
                const int room = view->header()->sectionSize(column);
                if (!view->isColumnHidden(column) && needed > room)
                    Misfit(view, text, needed, room);
            }
        const int columns = view->header()->length();
        if (columns > view->viewport()->width())
            Misfit(view, QStringLiteral("(all columns)"), columns, view->viewport()->width());
    }

private:
    // A control must lie inside its parent and clear of its siblings: a longer text that pushed it
    // out would be cut, or covered.
    void Placement(QWidget* w)
    {
        if (w->isWindow() || !IsControl(w))
            return;
        QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()))
            misfits.push_back(QStringLiteral("%1: sticks out of %2").arg(NameOf(w), NameOf(parent)));
        for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == w || !sibling->isVisible() || !IsControl(sibling) || sibling->width() <= 0 ||
                sibling->height() <= 0 || w > sibling)
                continue;
            // A pixel or two where a label's empty margin meets a neighbour is the forms' own design.
            const QRect both = Occupied(w).intersected(Occupied(sibling));
            if (both.width() > 2 && both.height() > 2)
                misfits.push_back(QStringLiteral("%1 overlaps %2").arg(NameOf(w), sibling->objectName()));
        }
        // A bevel drawn around controls holds them whole; a caption may sit on its edge.
        if (qobject_cast<const QLabel*>(w))
            return;
        for (QFrame* frame : parent->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
            if (frame->metaObject() == &QFrame::staticMetaObject && frame->isVisible() &&
                frame->geometry().intersects(w->geometry()) && !frame->geometry().contains(w->geometry()))
                misfits.push_back(
                    QStringLiteral("%1 crosses the edge of %2").arg(NameOf(w), frame->objectName()));
    }
    // Where a control draws: a label only where its text is, in its parent's coordinates.
    static QRect Occupied(const QWidget* w)
    {
        const auto* label = qobject_cast<const QLabel*>(w);
        if (!label || label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return w->geometry();
        const QSize text =
            label->fontMetrics().size(label->buddy() ? Qt::TextShowMnemonic : 0, label->text());
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->contentsRect())
            .translated(label->pos());
    }
    static bool IsControl(const QWidget* w)
    {
        // Frames drawn behind the controls, and the inner parts of composite controls, are not.
        if (w->metaObject() == &QFrame::staticMetaObject || w->metaObject() == &QWidget::staticMetaObject)
            return false;
        if (const QWidget* p = w->parentWidget();
            p && (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
                  qobject_cast<const QAbstractScrollArea*>(p) ||
                  qobject_cast<const QAbstractScrollArea*>(p->parentWidget())))
            return false;
        return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
               qobject_cast<const QGroupBox*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
               qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSlider*>(w);
    }
};

std::string Report(const std::vector<QString>& misfits)
{
    std::string text;
    for (const QString& m : misfits)
        text += "\n  " + m.toStdString();
    return text;
}

// The check itself: each kind of control with a text too long for it is found, and the same
// controls with a short text are not.
TEST(TextFitCheck, FindsEveryKindOfControlWhoseTextIsTooLong)
{
    const QString longText = QStringLiteral("A text far too long for this little control");
    struct Case
    {
        const char* kind;
        std::function<void(QWidget* window, const QString& text)> make;
        std::size_t misfits = 1; // found when the text is too long
    };
    const Case cases[] = {
        {"label", [](QWidget* p, const QString& t) { (new QLabel(t, p))->setGeometry(4, 4, 80, 16); }},
        {"wrapped label",
         [](QWidget* p, const QString& t) {
             auto* l = new QLabel(t + u' ' + t, p);
             l->setWordWrap(true);
             l->setGeometry(4, 4, 150, 32);
         }},
        {"push button",
         [](QWidget* p, const QString& t) { (new QPushButton(t, p))->setGeometry(4, 4, 90, 25); }},
        {"check box", [](QWidget* p, const QString& t) { (new QCheckBox(t, p))->setGeometry(4, 4, 90, 20); }},
        {"radio button",
         [](QWidget* p, const QString& t) { (new QRadioButton(t, p))->setGeometry(4, 4, 90, 20); }},
        {"tool button",
         [](QWidget* p, const QString& t) {
             auto* b = new QToolButton(p);
             b->setToolButtonStyle(Qt::ToolButtonTextOnly);
             b->setText(t);
             b->setGeometry(4, 4, 90, 25);
         }},
        {"group box title",
         [](QWidget* p, const QString& t) { (new QGroupBox(t, p))->setGeometry(4, 4, 90, 40); }},
        {"count with its words",
         [](QWidget* p, const QString& t) {
             auto* spin = new QSpinBox(p);
             spin->setSuffix(u' ' + t);
             spin->setGeometry(4, 4, 120, 22);
         }},
        {"combo box item",
         [](QWidget* p, const QString& t) {
             auto* c = new QComboBox(p);
             c->addItems({QStringLiteral("x"), t});
             c->setGeometry(4, 4, 120, 22);
         }},
        {"placeholder",
         [](QWidget* p, const QString& t) {
             auto* e = new QLineEdit(p);
             e->setPlaceholderText(t);
             e->setGeometry(4, 4, 90, 22);
         }},
        {"tab",
         [](QWidget* p, const QString& t) {
             auto* tabs = new QTabBar(p);
             tabs->setElideMode(Qt::ElideRight);
             tabs->setExpanding(false);
             tabs->addTab(t);
             tabs->setUsesScrollButtons(false);
             tabs->setGeometry(4, 4, 90, 28);
         }},
        {"column",
         [](QWidget* p, const QString& t) {
             auto* view = new QTreeView(p);
             auto* model = new QStandardItemModel(0, 2, view);
             model->setHorizontalHeaderLabels({t, QStringLiteral("x")});
             view->setModel(model);
             view->header()->setStretchLastSection(false);
             view->header()->resizeSection(0, 60);
             view->setGeometry(4, 4, 200, 80);
         }},
        {"layout that cannot grow its window",
         [](QWidget* p, const QString& t) {
             auto* layout = new QHBoxLayout(p);
             layout->addWidget(new QPushButton(t, p));
             p->setFixedSize(150, 50);
         },
         2}, // the layout, and the button it squeezes
    };
    for (const Case& c : cases)
        for (const bool tooLong : {true, false}) {
            SCOPED_TRACE(std::string(c.kind) + (tooLong ? ", too long" : ", short"));
            QWidget window;
            window.setFixedSize(300, 100);
            c.make(&window, tooLong ? longText : QStringLiteral("Ok"));
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            FitCheck check;
            check.Window(&window);
            if (tooLong)
                EXPECT_EQ(check.misfits.size(), c.misfits) << Report(check.misfits);
            else
                EXPECT_TRUE(check.misfits.empty()) << Report(check.misfits);
        }
    // A menu bar too narrow for either of its menus, two controls on top of each other, and one of
    // them out of the bevel drawn around the other.
    QMainWindow window;
    window.menuBar()->addMenu(longText);
    window.menuBar()->addMenu(longText + QStringLiteral(" 2"));
    auto* a = new QPushButton(QStringLiteral("a"), &window);
    a->setGeometry(4, 30, 40, 25);
    (new QPushButton(QStringLiteral("b"), &window))->setGeometry(30, 30, 40, 25);
    auto* bevel = new QFrame(&window); // around "a", but not "b"
    bevel->setFrameShape(QFrame::Box);
    bevel->setGeometry(2, 28, 50, 29);
    bevel->lower();
    window.setFixedSize(200, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FitCheck check;
    check.Window(&window);
    EXPECT_EQ(check.misfits.size(), 4u) << Report(check.misfits);
}

// The languages: none is the English of the forms; the pseudo-translation and the catalogues.
struct Language
{
    const char* name;
    const char* catalogue; // empty: English
    const char* qtLocale;  // Qt's own catalogue for the standard buttons
};

class TextFitTest : public FormsFixture, public ::testing::WithParamInterface<Language>
{
protected:
    void SetUp() override
    {
        const Language& language = GetParam();
        if (*language.catalogue) {
            ASSERT_TRUE(own.load(QString::fromUtf8(language.catalogue))) << language.catalogue;
            QCoreApplication::installTranslator(&own);
        }
        if (*language.qtLocale &&
            qt.load(QLocale(QString::fromLatin1(language.qtLocale)), QStringLiteral("qtbase"),
                    QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
        FormsFixture::SetUp();
        // A missed alarm for the notice, and every kind of repeat in the list.
        WriteBytes(Db(),
                   "Old\r\nm\r\n23.12.2026\r\n08:00:00\r\n0\r\n1\r\n"
                   "Dentist\r\nCall first\r\n28.12.2026\r\n09:30:00\r\n2\r\n1\r\n"
                   "Stand-up\r\nTeam\r\n25.12.2026\r\n10:00:00\r\n1\r\n0\r\n"
                   "Gym\r\nGo\r\n28.12.2026\r\n09:30:00\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE\r\n0\r\n"
                   "Rent\r\nPay\r\n31.12.2026\r\n09:00:00\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=-1;UNTIL="
                   "20271231\r\n0\r\n");
        CreateForms();
        mainWindow->Activated();
    }
    void TearDown() override
    {
        FormsFixture::TearDown();
        QCoreApplication::removeTranslator(&own);
        QCoreApplication::removeTranslator(&qt);
    }
    void Expect(const FitCheck& check) { EXPECT_TRUE(check.misfits.empty()) << Report(check.misfits); }

    QTranslator own;
    QTranslator qt;
};

TEST_P(TextFitTest, EveryWindowAndMenu)
{
    FitCheck check;
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
    check.Window(mainWindow);

    editor->OpenForAdd();
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    check.Window(editor);
    editor->ShowMoreOptions(true); // "More options" unfolded
    QApplication::processEvents();
    check.Window(editor);
    editor->ShowMoreOptions(false);

    RepeatRuleDialog repeat(kDottedFormats, editor);
    repeat.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&repeat));
    for (int unit = 0; unit < repeat.unitCombo->count(); ++unit) {
        repeat.unitCombo->setCurrentIndex(unit); // each shows its own rows
        QApplication::processEvents();
        check.Window(&repeat);
    }
    editor->hide();

    customize->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(customize));
    check.Window(customize);
    customize->hide();
    about->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    check.Window(about);
    about->hide();
    Expect(check);
}

// Customize's Sync page in each of its states: never synced, a URL refused under its field, a round
// running, and the longest outcome with a stored password.
TEST_P(TextFitTest, TheSyncPage)
{
    customize->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(customize));
    const QSize size = customize->size();
    Child<QTabWidget>(customize, "pages")->setCurrentIndex(1);
    FitCheck check;
    check.Window(customize);
    customize->syncUrlEdit->setText(QStringLiteral("http://192.168.1.4/dav/calendars/ana/alarms/"));
    customize->ShowSyncState(nullptr, true, true);
    QApplication::processEvents();
    check.Window(customize);
    SyncReport last;
    last.problem = SyncProblem::StateUnwritable;
    last.detail = "No space left on device";
    last.sentUp = 12;
    last.removedUp = 10;
    last.cameDown = 110;
    last.removedDown = 12;
    last.conflicts = 2;
    last.waiting = 30;
    customize->syncUrlEdit->setText(QStringLiteral("https://ana:secret@cal.example.com/"));
    customize->ShowSyncState(&last, false, true);
    QApplication::processEvents();
    check.Window(customize);
    EXPECT_EQ(customize->size(), size) << "the dialog keeps its size from page to page and state to state";
    customize->hide();
    Expect(check);
}

TEST_P(TextFitTest, AlarmWindowWithASoundLine)
{
    mainWindow->table.AppendAlarm("Tea", "The kettle is on", "24.12.2026", "09:00:01", "2", "1");
    mainWindow->table.RebuildRows(*mainWindow->alarmList);
    clock->AdvanceSeconds(1);
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    player->Trouble({SoundTrouble::FileFailed, "wake.ogg", {SoundProblem::NotDecodable, {}}});
    QApplication::processEvents();
    FitCheck check;
    check.Window(alarmWindow);
    Expect(check);
}

// The list's columns at the window's size: the titles beside a sort mark, and each text of the three
// first repeat choices, also with an end date and turned off, and the short rules people pick most.
TEST_P(TextFitTest, TheListsColumnsFitTheirTexts)
{
    mainWindow->table.Assign({});
    for (const char* line :
         {"0", "1", "2", "off:1", "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1", "RRULE:FREQ=WEEKLY;UNTIL=20271231",
          "RRULE:FREQ=DAILY;UNTIL=20271231", "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR",
          "off:RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR"})
        mainWindow->table.AppendAlarm("Dentist", "Call", "28.12.2026", "09:30:00", line, "0");
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
    FitCheck check;
    check.Cells(mainWindow->alarmList);
    check.Header(mainWindow->alarmList->header());
    Expect(check);
}

// The word of the alarms waiting behind the one on screen, beside a long title.
TEST_P(TextFitTest, AlarmWindowWithMoreWaiting)
{
    for (const char* title : {"Call the garage", "Tea", "Tea"})
        mainWindow->table.AppendAlarm(title, "The kettle is on", "24.12.2026", "09:00:01", "2", "1");
    clock->AdvanceSeconds(1);
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    ASSERT_TRUE(WaitFor([this] { return alarmWindow->findChild<QLabel*>("waitingLabel")->isVisible(); }));
    FitCheck check;
    check.Window(alarmWindow);
    Expect(check);
}

// The boxes as MessageBoxes opens them: the missed-alarms notice of the start and the refusals.
TEST_P(TextFitTest, MessageBoxes)
{
    mainWindow->show();
    mainWindow->DeleteClicked(); // nothing selected
    editor->OpenForAdd();
    editor->show();
    editor->OkClicked(); // no title
    ASSERT_GE(messages.size(), 3u);
    FitCheck check;
    for (const Message& m : messages) {
        QMessageBox box(m.icon, QStringLiteral("Belvarin"), m.text, QMessageBox::Ok, mainWindow);
        box.setTextFormat(Qt::PlainText);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        check.Window(&box);
    }
    Expect(check);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest,
                         ::testing::Values(Language{"English", "", ""},
                                           Language{"Pseudo", BELVARIN_PSEUDO_CATALOGUE, ""},
                                           Language{"German", BELVARIN_CATALOGUES "/belvarin_de.qm", "de"},
                                           Language{"French", BELVARIN_CATALOGUES "/belvarin_fr.qm", "fr"},
                                           Language{"Spanish", BELVARIN_CATALOGUES "/belvarin_es.qm", "es"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace belvarin::test
