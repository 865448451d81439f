# cpack -G DEB (see scripts/package): belvarin_<version>_<arch>.deb with everything `install` lays
# out under /usr. The run-time dependencies come from the binary (dpkg-shlibdeps); only the SVG
# plugin that Qt loads at run time for the icons is named by hand, since no binary links it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME belvarin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${BELVARIN_AUTHOR_NAME}")
set(CPACK_PACKAGE_CONTACT "${BELVARIN_AUTHOR_NAME} <${BELVARIN_AUTHOR_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop alarm scheduler")
set(CPACK_PACKAGE_DESCRIPTION "Belvarin keeps a list of alarms, each with a title, a message, a date
and a time. An alarm rings once or repeats: daily, weekly, on chosen
weekdays, every few days, weeks, months or years, until a date or a number
of times. When one comes due it shows a small alarm window and loops the
built-in chime or a sound file of your choice until it is stopped or
snoozed, and sends a desktop notification. Alarms can also be added and
listed from the command line and over D-Bus, and exchanged with calendars
as iCalendar files. It lives in the notification area and can start at
log-in.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${BELVARIN_AUTHOR_WEB}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
# Qt's Wayland platform plugin, for a native Wayland start (QT_QPA_PLATFORM=wayland); the voice of
# the spoken message: Qt TextToSpeech's speech-dispatcher engine and espeak-ng behind it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
