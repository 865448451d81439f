#pragma once

#include <QApplication>

namespace belvarin {

// Reports what escapes an event handler or a timer tick in the error dialog; the program and its
// timers go on.
class BelvarinApplication : public QApplication
{
public:
    BelvarinApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace belvarin
