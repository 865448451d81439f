#include "ui/MessageBox.h"

#include <QApplication>
#include <QEventLoop>
#include <QLoggingCategory>

#include <algorithm>

namespace belvarin {

Q_LOGGING_CATEGORY(lcMessages, "belvarin.messages", QtWarningMsg)

namespace {

void Log(const QString& text)
{
    // For observers from outside, one line per box.
    qCDebug(lcMessages, "message box: %s",
            qUtf8Printable(QString(text).replace(u'\n', QStringLiteral(" / "))));
}

void Open(QMessageBox* box)
{
    // Modal to its own window only, so that a second OK cannot stack another box; every other
    // window and every timer go on.
    box->open();
    box->raise();
    box->activateWindow();
}

} // namespace

void LogMessageLine(const QString& text)
{
    qCDebug(lcMessages, "message line: %s", qUtf8Printable(text));
}

MessageBoxes::~MessageBoxes()
{
    CloseAll();
}

QMessageBox* MessageBoxes::MakeBox(const QString& text, QMessageBox::Icon icon, QWidget* about)
{
    QWidget* owner = about ? about->window() : QApplication::activeWindow();
    if (owner && !owner->isVisible())
        owner = nullptr; // a window in the tray: the box shows on its own
    auto* box = new QMessageBox(icon, QStringLiteral("Belvarin"), text, QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_open.erase(std::remove(m_open.begin(), m_open.end(), nullptr), m_open.end());
    m_open.emplace_back(box);
    return box;
}

void MessageBoxes::ShowMessage(const QString& text, QMessageBox::Icon icon, QWidget* about)
{
    Log(text);
    if (m_handler) {
        m_handler(text, icon);
        return;
    }
    Open(MakeBox(text, icon, about));
}

void MessageBoxes::ShowWarning(const QString& text, QWidget* about)
{
    ShowMessage(text, QMessageBox::Warning, about);
}

void MessageBoxes::ShowErrorDialog(const QString& text, QWidget* about)
{
    ShowMessage(text, QMessageBox::Critical, about);
}

void MessageBoxes::ShowNotice(const QString& text, const QString& details, QWidget* about)
{
    Log(text);
    if (m_handler) {
        m_handler(text, QMessageBox::Information);
        return;
    }
    QMessageBox* box = MakeBox(text, QMessageBox::Information, about);
    if (!details.isEmpty())
        box->setDetailedText(details);
    // Only read, never answered: the window behind stays usable.
    box->setWindowModality(Qt::NonModal);
    box->show();
    box->raise();
    box->activateWindow();
}

void MessageBoxes::ShowMessageAndWait(const QString& text, QMessageBox::Icon icon)
{
    Log(text);
    if (m_handler) {
        m_handler(text, icon);
        return;
    }
    QPointer<QMessageBox> box = MakeBox(text, icon, nullptr);
    QEventLoop loop;
    QObject::connect(box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    Open(box);
    loop.exec();
}

void MessageBoxes::CloseAll()
{
    for (QPointer<QMessageBox>& box : m_open)
        delete box.data();
    m_open.clear();
}

} // namespace belvarin
