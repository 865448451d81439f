#pragma once

#include <QMessageBox>
#include <QString>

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
