#include "desktop/WakeStatusWords.h"

#include <QCoreApplication>

namespace belvarin {

QString WakeStatusText(WakeStatus status)
{
    switch (status) {
    case WakeStatus::Waking:
        return QCoreApplication::translate("DesktopIntegration", "The computer will wake up for alarms");
    case WakeStatus::NothingOffers:
        return QCoreApplication::translate(
            "DesktopIntegration", "The computer will not wake up for alarms: no power manager offers it");
    case WakeStatus::TurnedOff:
        return QCoreApplication::translate(
            "DesktopIntegration", "The computer will not wake up for alarms: turned off in Customize");
    }
    return {};
}

} // namespace belvarin
