#include "ui/Unit3.h"

#include "settings/Colors.h"
#include "ui/Forms.h"
#include "ui/Guarded.h"
#include "ui/MessageBox.h"
#include "ui/Unit5.h"
#include "ui_Unit3.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPixmap>

namespace belvarin {

namespace {

QIcon Swatch(const ColorIdentifier& c)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor(c.red, c.green, c.blue));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

void FillColors(QComboBox* combo)
{
    // The item's data is the stored identifier; the list shows it without its "cl".
    for (const ColorIdentifier& c : kColorIdentifiers)
        combo->addItem(Swatch(c), QString::fromLatin1(c.text + 2), QString::fromLatin1(c.text));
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

TForm3::TForm3(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    MakeFixedDialog(this, 256, 276);
    check_start = ui->check_start;
    hide = ui->hide;
    rp = ui->rp;
    font = ui->font;
    color = ui->color;
    color_font = ui->color_font;
    alphab = ui->alphab;

    font->addItems(FontFamilies());
    font->setCurrentIndex(-1);
    FillColors(color);
    FillColors(color_font);
    // Arrow keys do not move the slider, as its step of 0 says; page keys move it by 5.
    alphab->setSingleStep(0);

    FitCaptions(this);
    ui->StatusBar1->setFixedWidth(width()); // the status bar spans the dialog, however wide
    // `activated` is the user's pick only; selecting from code runs no handler.
    connect(font, &QComboBox::activated, this, GuardedSlot([this] { fontChange(); }));
    connect(color_font, &QComboBox::activated, this, GuardedSlot([this] { color_fontChange(); }));
    connect(color, &QComboBox::activated, this, GuardedSlot([this] { colorChange(); }));
    connect(alphab, &QSlider::valueChanged, this, GuardedSlot([this] { alphabChange(); }));
    connect(ui->glBitBtn1, &QPushButton::clicked, this, GuardedSlot([this] { glBitBtn1Click(); }));
}

TForm3::~TForm3() = default;

int TForm3::SelectedColor(const QComboBox* combo)
{
    if (combo->currentIndex() < 0)
        return -1;
    return ColorValue(combo->currentData().toString().toStdString());
}

int TForm3::DesktopFontIndex() const
{
    // The general font is often an alias ("Sans Serif"); the family it resolves to is listed.
    const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    for (const QString& family : {general.family(), QFontInfo(general).family()}) {
        const int i = font->findText(WithoutFoundry(family), Qt::MatchFixedString);
        if (i >= 0)
            return i;
    }
    return -1;
}

void TForm3::fontChange()
{
    m_alarmWindow->SetFontName(font->currentText());
}

void TForm3::color_fontChange()
{
    m_alarmWindow->SetFontColor(SelectedColor(color_font));
}

void TForm3::colorChange()
{
    m_alarmWindow->SetWindowColor(SelectedColor(color));
    m_alarmWindow->SetMemoColor(SelectedColor(color));
}

void TForm3::alphabChange()
{
    m_alarmWindow->SetAlphaBlendValue(alphab->value());
}

void TForm3::glBitBtn1Click()
{
    m_alarmWindow->Show();
}

void TForm3::FormClose()
{
    m_alarmWindow->HideSample();
}

void TForm3::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TForm3::showEvent(QShowEvent* event)
{
    PlaceOverParentOnce(this, m_placed);
    QDialog::showEvent(event);
}

} // namespace belvarin
