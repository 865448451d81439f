#include "ui/MessageBox.h"

#include <QApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace belvarin {

Q_LOGGING_CATEGORY(lcMessages, "belvarin.messages", QtWarningMsg)

namespace {
MessageHandler& Handler()
{
    static MessageHandler handler;
    return handler;
}
} // namespace

void LogMessageLine(const QString& text)
{
    qCDebug(lcMessages, "message line: %s", qUtf8Printable(text));
}

void SetMessageHandler(MessageHandler handler)
{
    Handler() = std::move(handler);
}

namespace {

std::vector<QPointer<QMessageBox>>& OpenBoxes()
{
    static std::vector<QPointer<QMessageBox>> boxes;
    return boxes;
}

void Log(const QString& text)
{
    // For observers from outside, one line per box.
    qCDebug(lcMessages, "message box: %s",
            qUtf8Printable(QString(text).replace(u'\n', QStringLiteral(" / "))));
}

QMessageBox* MakeBox(const QString& text, QMessageBox::Icon icon, QWidget* about)
{
    QWidget* owner = about ? about->window() : QApplication::activeWindow();
    if (owner && !owner->isVisible())
        owner = nullptr; // a window in the tray: the box shows on its own
    auto* box = new QMessageBox(icon, QStringLiteral("Belvarin"), text, QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    auto& boxes = OpenBoxes();
    boxes.erase(std::remove(boxes.begin(), boxes.end(), nullptr), boxes.end());
    boxes.emplace_back(box);
    return box;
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

void ShowMessage(const QString& text, QMessageBox::Icon icon, QWidget* about)
{
    Log(text);
    if (Handler()) {
        Handler()(text, icon);
        return;
    }
    Open(MakeBox(text, icon, about));
}

void ShowWarning(const QString& text, QWidget* about)
{
    ShowMessage(text, QMessageBox::Warning, about);
}

void ShowErrorDialog(const QString& text, QWidget* about)
{
    ShowMessage(text, QMessageBox::Critical, about);
}

void ShowNotice(const QString& text, const QString& details, QWidget* about)
{
    Log(text);
    if (Handler()) {
        Handler()(text, QMessageBox::Information);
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

void ShowMessageAndWait(const QString& text, QMessageBox::Icon icon)
{
    Log(text);
    if (Handler()) {
        Handler()(text, icon);
        return;
    }
    QPointer<QMessageBox> box = MakeBox(text, icon, nullptr);
    QEventLoop loop;
    QObject::connect(box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    Open(box);
    loop.exec();
}

void CloseMessageBoxes()
{
    auto& boxes = OpenBoxes();
    for (QPointer<QMessageBox>& box : boxes)
        delete box.data();
    boxes.clear();
}

} // namespace belvarin
