// Stands in for Qt's QML integration header where its package (qt6-declarative-dev) is not
// installed: Qt TextToSpeech's header marks its class for QML with QML_ELEMENT, which only QML's
// type registration reads; C++ code needs none of it.
#pragma once

#ifndef QML_ELEMENT
#define QML_ELEMENT
#endif
