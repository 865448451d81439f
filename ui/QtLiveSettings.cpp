#include "ui/QtLiveSettings.h"

#include "ui/Forms.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include <algorithm>

namespace belvarin {

namespace {

QCheckBox* Box(Holder h)
{
    return h == Holder::check_start ? Form3->check_start : h == Holder::hide ? Form3->hide : Form3->rp;
}

QComboBox* Combo(Holder h)
{
    return h == Holder::font ? Form3->font : h == Holder::color ? Form3->color : Form3->color_font;
}

// A colour item's text is the stored identifier; a font item's is the family name.
QString ItemKey(const QComboBox* combo, int i)
{
    const QVariant data = combo->itemData(i);
    return data.isValid() ? data.toString() : combo->itemText(i);
}

} // namespace

bool QtLiveSettings::IsTicked(Holder box) const
{
    return Box(box)->isChecked();
}

void QtLiveSettings::Tick(Holder box)
{
    Box(box)->setChecked(true);
}

int QtLiveSettings::FindItem(Holder combo, const std::string& text) const
{
    const QComboBox* c = Combo(combo);
    const QString wanted = QString::fromStdString(text);
    for (int i = 0; i < c->count(); ++i)
        if (ItemKey(c, i).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void QtLiveSettings::SelectItem(Holder combo, int index)
{
    Combo(combo)->setCurrentIndex(index); // runs no `activated` handler
}

std::string QtLiveSettings::ItemText(Holder combo) const
{
    const QComboBox* c = Combo(combo);
    return c->currentIndex() < 0 ? std::string() : ItemKey(c, c->currentIndex()).toStdString();
}

int QtLiveSettings::Integer(Holder holder) const
{
    if (holder == Holder::alphab)
        return Form3->alphab->value();
    return holder == Holder::Left ? Form5->x() : Form5->y();
}

void QtLiveSettings::SetInteger(Holder holder, int value)
{
    if (holder == Holder::alphab)
        Form3->alphab->setValue(std::clamp(value, 0, 255)); // the slider signals only a change
    else if (holder == Holder::Left)
        Form5->move(value, Form5->y());
    else
        Form5->move(Form5->x(), value);
}

} // namespace belvarin
