#include "app/BelvarinApplication.h"

#include "ui/ErrorWords.h"
#include "ui/MessageBox.h"

#include <exception>

namespace belvarin {

BelvarinApplication::BelvarinApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool BelvarinApplication::notify(QObject* receiver, QEvent* event)
{
    QString text;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        text = ErrorWords(e);
    } catch (...) {
    }
    if (m_boxes)
        m_boxes->ShowErrorDialog(text);
    else
        qWarning("%s", qUtf8Printable(text));
    return false;
}

} // namespace belvarin
