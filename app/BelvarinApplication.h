#pragma once

#include <QApplication>

namespace belvarin {

class MessageBoxes;

// Reports what escapes an event handler or a timer tick in the error dialog; the program and its
// timers go on.
class BelvarinApplication : public QApplication
{
public:
    BelvarinApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    // Where the error dialog opens (nullptr: none yet, or no more; the error goes to the log).
    void ReportErrorsIn(MessageBoxes* boxes) { m_boxes = boxes; }

private:
    MessageBoxes* m_boxes = nullptr;
};

} // namespace belvarin
