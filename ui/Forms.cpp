#include "ui/Forms.h"

#include <QtGlobal>

// Resources of a static library are registered by hand, outside any namespace.
void InitBelvarinResources()
{
    Q_INIT_RESOURCE(belvarin);
}

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QStringList>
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

} // namespace

void FitCaptions(QWidget* form)
{
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(w);
        const bool caption = (label && !label->wordWrap() && !label->text().isEmpty()) ||
                             (qobject_cast<QAbstractButton*>(w) && w->width() > 0);
        if (!caption || w->isWindow())
            continue;
        const int needed = w->sizeHint().width();
        if (needed > w->width()) {
            w->resize(needed, w->height());
            MakeRoom(w, form);
        }
    }
}

} // namespace belvarin
