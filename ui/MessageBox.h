#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace belvarin {

// A line the program shows outside a box (the alarm window's sound line), logged as the boxes are.
void LogMessageLine(const QString& text);

// Tests answer the boxes in advance: while set, the handler is called instead of showing a box.
using MessageHandler = std::function<void(const QString& text, QMessageBox::Icon icon)>;

// The program's message boxes: caption "Belvarin", one OK button. Each stays above the window it is
// about (`about`, else the active window) and takes the focus. They return at once: a box never
// runs a loop of its own inside the handler or timer tick that opened it. The program creates one
// of these and hands it to its windows; the boxes still open close with it.
class MessageBoxes
{
public:
    MessageBoxes() = default;
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    void ShowMessage(const QString& text, QMessageBox::Icon icon, QWidget* about = nullptr);
    void ShowWarning(const QString& text, QWidget* about = nullptr);
    // The error dialog for what escapes a handler or a timer tick.
    void ShowErrorDialog(const QString& text, QWidget* about = nullptr);
    // A notice whose full list can be opened under its text.
    void ShowNotice(const QString& text, const QString& details, QWidget* about = nullptr);
    // Only for a message the program must not end before it is read: returns when it is closed.
    void ShowMessageAndWait(const QString& text, QMessageBox::Icon icon);
    // Closes every box still open.
    void CloseAll();

    void SetHandler(MessageHandler handler) { m_handler = std::move(handler); }

private:
    QMessageBox* MakeBox(const QString& text, QMessageBox::Icon icon, QWidget* about);

    MessageHandler m_handler;
    std::vector<QPointer<QMessageBox>> m_open;
};

} // namespace belvarin
