#include "ui/Forms.h"

#include "settings/Colors.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

// Resources of a static library are registered by hand, outside any namespace.
void InitBelvarinResources()
{
    Q_INIT_RESOURCE(belvarin);
}

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <QWidget>

namespace belvarin {

void PlaceOverParentOnce(QWidget* dialog, bool& placed)
{
    if (placed || !dialog->parentWidget())
        return;
    placed = true;
    const QRect main = dialog->parentWidget()->frameGeometry();
    dialog->move(std::max(0, main.x() + (main.width() - dialog->width()) / 2),
                 std::max(0, main.y() + (main.height() - dialog->height()) / 2));
}

void MakeFixedDialog(QWidget* dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(dialog->size()); // as its form gives it
    dialog->setFont(FormFont(11));
}

QFont FormFont(int pixelSize, bool bold, const QString& preferredFamily)
{
    // The forms are laid out for a narrow sans serif of this size; the first of these that is
    // installed stands in for it.
    QStringList families{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                         QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                         QStringLiteral("DejaVu Sans")};
    if (!preferredFamily.isEmpty())
        families.prepend(preferredFamily);
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

namespace {

bool SameRow(const QRect& a, const QRect& b)
{
    return a.top() < b.bottom() && b.top() < a.bottom();
}

// Pushes the siblings to the right of `w` on its row out of its way, then makes every parent up to
// the form wide enough for its children.
void MakeRoom(QWidget* w, QWidget* form)
{
    QWidget* parent = w->parentWidget();
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling == w || sibling->isWindow() || !sibling->isVisibleTo(parent) || sibling->width() == 0)
            continue;
        const QRect g = sibling->geometry();
        if (g.left() >= w->geometry().left() + 1 && g.left() <= w->geometry().right() &&
            SameRow(g, w->geometry())) {
            sibling->move(w->geometry().right() + 2, g.top());
            MakeRoom(sibling, form);
        }
    }
    for (QWidget* p = parent; p; p = p->parentWidget()) {
        int right = 0;
        for (QWidget* c : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow() && c->isVisibleTo(p))
                right = std::max(right, c->geometry().right() + 4);
        if (right > p->width()) {
            if (p == form || p->isWindow())
                p->setFixedWidth(right);
            else
                p->resize(right, p->height());
        }
        if (p == form)
            break;
    }
}

// The width a control needs for its caption, or 0 where it has none: a label's or a button's text,
// or a combo box's longest item, each of which shows in its field once chosen.
int CaptionWidth(QWidget* w)
{
    if (const auto* label = qobject_cast<QLabel*>(w))
        return !label->wordWrap() && !label->text().isEmpty() ? w->sizeHint().width() : 0;
    if (qobject_cast<QAbstractButton*>(w))
        return w->width() > 0 ? w->sizeHint().width() : 0;
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo || combo->count() == 0)
        return 0;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
        widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + icon);
    }
    return widest + 2 + combo->width() - field.width(); // the style draws a pixel in on each side
}

// A word-wrapped label taller by `grow`: what stands below it moves down, and every parent up to the
// form keeps the room it had under its lowest child.
void MakeRoomBelow(QLabel* label, int grow, QWidget* form)
{
    std::vector<std::pair<QWidget*, int>> margins; // each parent and the room under its children
    for (QWidget* p = label->parentWidget(); p; p = p->parentWidget()) {
        int bottom = 0;
        for (QWidget* c : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow() && c->isVisibleTo(p))
                bottom = std::max(bottom, c->geometry().bottom() + 1);
        margins.emplace_back(p, std::max(0, p->height() - bottom));
        if (p == form)
            break;
    }
    const int below = label->geometry().bottom();
    QWidget* parent = label->parentWidget();
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != label && !sibling->isWindow() && sibling->y() > below)
            sibling->move(sibling->x(), sibling->y() + grow);
    label->resize(label->width(), label->height() + grow);
    for (auto [p, margin] : margins) {
        int bottom = 0;
        for (QWidget* c : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow() && c->isVisibleTo(p))
                bottom = std::max(bottom, c->geometry().bottom() + 1);
        if (bottom + margin > p->height()) {
            if (p == form || p->isWindow())
                p->setFixedHeight(bottom + margin);
            else
                p->resize(p->width(), bottom + margin);
        }
    }
}

} // namespace

void FitCaptions(QWidget* form, std::initializer_list<const QWidget*> values)
{
    // A bevel drawn around controls keeps its margins around them as they grow.
    struct Enclosure
    {
        QFrame* frame;
        std::vector<QWidget*> inside;
        QMargins margins;
    };
    std::vector<Enclosure> enclosures;
    for (QFrame* frame : form->findChildren<QFrame*>()) {
        if (frame->metaObject() != &QFrame::staticMetaObject || frame->isWindow())
            continue;
        Enclosure e{frame, {}, {}};
        QRect held;
        for (QWidget* sibling : frame->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (sibling != frame && !sibling->isWindow() && sibling->width() > 0 &&
                frame->geometry().contains(sibling->geometry())) {
                e.inside.push_back(sibling);
                held |= sibling->geometry();
            }
        if (e.inside.empty())
            continue;
        const QRect g = frame->geometry();
        e.margins = QMargins(held.left() - g.left(), held.top() - g.top(), g.right() - held.right(),
                             g.bottom() - held.bottom());
        enclosures.push_back(e);
    }
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // A layout places its own controls; a list of values is no caption.
        if (w->isWindow() || (w->parentWidget() && w->parentWidget()->layout()) ||
            std::find(values.begin(), values.end(), w) != values.end())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap() && !label->text().isEmpty()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                MakeRoomBelow(label, needed - label->height(), form);
            continue;
        }
        const int needed = CaptionWidth(w);
        if (needed > w->width()) {
            w->resize(needed, w->height());
            MakeRoom(w, form);
        }
    }
    for (const Enclosure& e : enclosures) {
        QRect held;
        for (QWidget* w : e.inside)
            held |= w->geometry();
        e.frame->setGeometry(e.frame->geometry().united(held.marginsAdded(e.margins)));
    }
}

void SetColorRole(QWidget* w, QPalette::ColorRole role, int rgb)
{
    const QColor color = rgb < 0 ? QApplication::palette(w).color(role)
                                 : QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    if (w->palette().color(role) == color && w->palette().isBrushSet(QPalette::Active, role))
        return;
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

} // namespace belvarin

namespace belvarin {
namespace {

class PlainDisabledTexts : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_EtchDisabledText)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

int Rgb(const QColor& c)
{
    return int(c.rgb() & 0xffffff);
}

void FollowPalette()
{
    const QPalette now = QApplication::palette();
    const QPalette tips = WithToolTipsLikeWindows(now);
    if (tips != now)
        QApplication::setPalette(tips);
    QPalette tip = QToolTip::palette();
    for (const auto role :
         {QPalette::ToolTipBase, QPalette::ToolTipText, QPalette::Window, QPalette::WindowText})
        tip.setColor(role, tips.color(role == QPalette::Window       ? QPalette::ToolTipBase
                                      : role == QPalette::WindowText ? QPalette::ToolTipText
                                                                     : role));
    if (tip != QToolTip::palette())
        QToolTip::setPalette(tip);
}

// Hears each change of the application's palette.
class PaletteFollower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            FollowPalette();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QPalette WithToolTipsLikeWindows(QPalette palette)
{
    const bool darkWindow = IsDark(Rgb(palette.color(QPalette::Window)));
    if (IsDark(Rgb(palette.color(QPalette::ToolTipBase))) != darkWindow) {
        palette.setColor(QPalette::ToolTipBase, palette.color(QPalette::Window));
        palette.setColor(QPalette::ToolTipText, palette.color(QPalette::WindowText));
    }
    return palette;
}

void UseProgramLook()
{
    if (!dynamic_cast<PlainDisabledTexts*>(QApplication::style()))
        QApplication::setStyle(new PlainDisabledTexts(QApplication::style()->name()));
    static QPointer<PaletteFollower> follower;
    if (!follower) {
        follower = new PaletteFollower(qApp);
        qApp->installEventFilter(follower);
    }
    FollowPalette();
}

} // namespace belvarin
