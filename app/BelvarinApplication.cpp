#include "app/BelvarinApplication.h"

#include "ui/MessageBox.h"

#include <exception>

namespace belvarin {

BelvarinApplication::BelvarinApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool BelvarinApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowErrorDialog(QString::fromStdString(e.what()));
    } catch (...) {
        ShowErrorDialog(QString());
    }
    return false;
}

} // namespace belvarin
