#include "ui/AboutBox.h"

#include "belvarin/config.h"

#include "settings/Colors.h"
#include "ui/Forms.h"
#include "ui_AboutBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>

namespace belvarin {

namespace {

void Underline(QLabel* label)
{
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
}

// A link in the palette's link colours, made readable on the window's background where the palette's
// own are not (a dark palette with the default dark blue).
void LinkColour(QLabel* label, QPalette::ColorRole role, const QPalette& palette)
{
    const int shown = ReadableOn(int(palette.color(role).rgb() & 0xffffff),
                                 int(palette.color(QPalette::Window).rgb() & 0xffffff));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(QRgb(shown)));
    label->setPalette(p);
}

} // namespace

QString AboutBox::MailTarget()
{
    return QStringLiteral("mailto:") + QStringLiteral(BELVARIN_AUTHOR_EMAIL);
}

QString AboutBox::WebTarget()
{
    return QStringLiteral("https://") + QStringLiteral(BELVARIN_AUTHOR_WEB);
}

AboutBox::AboutBox(UrlOpener openUrl, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::AboutBox>()), m_openUrl(std::move(openUrl))
{
    ui->setupUi(this);
    MakeFixedDialog(this);
    ui->nameLabel->setFont(FormFont(15, true, QStringLiteral("Tahoma")));
    ui->versionLabel->setText(
        QCoreApplication::translate("AboutBox", "version %1").arg(QStringLiteral(BELVARIN_VERSION)));
    ui->programmerLabel->setText(
        QCoreApplication::translate("AboutBox", "Programmer: %1").arg(QStringLiteral(BELVARIN_AUTHOR_NAME)));
    for (QLabel* l : {ui->versionLabel, ui->programmerLabel})
        Underline(l);
    ui->emailLink->setText(QStringLiteral(BELVARIN_AUTHOR_EMAIL));
    ui->webLink->setText(QStringLiteral(BELVARIN_AUTHOR_WEB));
    ui->emailLink->setAccessibleDescription(
        QCoreApplication::translate("AboutBox", "A click writes a mail to this address"));
    ui->webLink->setAccessibleDescription(
        QCoreApplication::translate("AboutBox", "A click opens this web page"));
    for (QLabel* link : {ui->emailLink, ui->webLink}) {
        link->setTextFormat(Qt::PlainText);
        Underline(link);
        link->installEventFilter(this);
    }
    ColourLinks();
    const int captionWidth = ui->emailLabel->width(); // both captions', as the form has them
    FitCaptions(this);
    // Both addresses stay in one column after the wider of their captions, however long a language
    // makes either.
    int column = std::max(ui->emailLink->x(), ui->webLink->x());
    for (QLabel* caption : {ui->emailLabel, ui->webLabel})
        if (caption->width() > captionWidth) // widened for its text
            column = std::max(column, caption->x() + caption->width() + 4);
    for (QLabel* link : {ui->emailLink, ui->webLink})
        link->move(column, link->y());
    const int right = std::max(ui->emailLink->geometry().right(), ui->webLink->geometry().right());
    if (right + 4 > width())
        setFixedWidth(right + 4);
}

AboutBox::~AboutBox() = default;

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == ui->emailLink)
            Follow(ui->emailLink, MailTarget());
        else if (watched == ui->webLink)
            Follow(ui->webLink, WebTarget());
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::ColourLinks()
{
    LinkColour(ui->emailLink, m_emailVisited ? QPalette::LinkVisited : QPalette::Link, palette());
    LinkColour(ui->webLink, m_webVisited ? QPalette::LinkVisited : QPalette::Link, palette());
}

void AboutBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Another palette (the desktop's theme changed): the links follow it.
    if (event->type() == QEvent::PaletteChange)
        ColourLinks();
}

void AboutBox::Follow(QLabel* link, const QString& target)
{
    (link == ui->emailLink ? m_emailVisited : m_webVisited) = true;
    ColourLinks();
    if (!m_openUrl || !m_openUrl(target.toStdString())) {
        // A link the desktop cannot open stops being one.
        link->setEnabled(false);
        link->setCursor(Qt::ArrowCursor);
    }
}

void AboutBox::showEvent(QShowEvent* event)
{
    PlaceOverParentOnce(this, m_placed);
    QDialog::showEvent(event);
}

} // namespace belvarin
