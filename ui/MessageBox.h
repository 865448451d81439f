#pragma once

#include <QMessageBox>
#include <QString>

#include <exception>
#include <functional>

namespace belvarin {

// The program's message boxes: no owner window, caption "Belvarin", one OK button.
void ShowMessage(const QString& text, QMessageBox::Icon icon);
void ShowWarning(const QString& text);
// The error dialog for what escapes a handler or a timer tick.
void ShowErrorDialog(const QString& text);

// Tests answer the boxes in advance: while set, the handler is called instead of showing a box.
using MessageHandler = std::function<void(const QString& text, QMessageBox::Icon icon)>;
void SetMessageHandler(MessageHandler handler);

} // namespace belvarin

namespace belvarin {

// Runs a handler; what it raises is shown in the error dialog and goes no further, so that no
// exception crosses the framework's own frames.
template <typename F> void Guarded(F&& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ShowErrorDialog(QString::fromStdString(e.what()));
    }
}

// A slot that runs `handler` guarded.
template <typename F> auto GuardedSlot(F handler)
{
    return [handler]() { Guarded(handler); };
}

} // namespace belvarin
