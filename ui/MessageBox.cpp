#include "ui/MessageBox.h"

#include <QEventLoop>

namespace belvarin {

namespace {
MessageHandler& Handler()
{
    static MessageHandler handler;
    return handler;
}
} // namespace

void SetMessageHandler(MessageHandler handler)
{
    Handler() = std::move(handler);
}

void ShowMessage(const QString& text, QMessageBox::Icon icon)
{
    if (Handler()) {
        Handler()(text, icon);
        return;
    }
    // No owner and no modality: the windows behind stay usable, as the box's own loop runs the timers.
    QMessageBox box(icon, QStringLiteral("Belvarin"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    box.raise();
    box.activateWindow();
    loop.exec();
}

void ShowWarning(const QString& text)
{
    ShowMessage(text, QMessageBox::Warning);
}

void ShowErrorDialog(const QString& text)
{
    ShowMessage(text, QMessageBox::Critical);
}

} // namespace belvarin
