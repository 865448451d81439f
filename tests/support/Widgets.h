#pragma once

// The kinds of control the forms are made of, so that a test can use what Child finds.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QString>
#include <QTimeEdit>
#include <QToolButton>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace belvarin::test {

// The window an object is shown in: the first window among its parents.
inline QWidget* WindowOf(const QObject* object)
{
    for (QObject* p = object->parent(); p; p = p->parent())
        if (auto* w = qobject_cast<QWidget*>(p); w && w->isWindow())
            return w;
    return nullptr;
}

// A control or action of a window by its object name, as the window's form names it; not one of a
// window opened over it. Raises, failing the test, when the window has none of that type.
template <class T> T* Child(QWidget* window, const char* name)
{
    for (T* found : window->findChildren<T*>(QString::fromLatin1(name)))
        if (WindowOf(found) == window)
            return found;
    throw std::runtime_error(std::string("no ") + T::staticMetaObject.className() + " '" + name + "' in " +
                             window->objectName().toStdString());
}

} // namespace belvarin::test
