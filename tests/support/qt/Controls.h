// Reaching a window's controls by object name and driving modal windows from timers, for the
// tests and the soak that work through real widgets.
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <stdexcept>
#include <string>

namespace quenby::test {

// The control of type TControl named Name inside Window; a window without it is a broken test
// set-up, so that raises instead of handing back a null pointer.
template <class TControl>
TControl* Control(const QWidget& Window, const char* Name)
{
    auto* Found = Window.findChild<TControl*>(QString::fromLatin1(Name));
    if (Found == nullptr) {
        throw std::logic_error(std::string("the window has no control ") + Name);
    }
    return Found;
}

// Runs Action on the next modal window other than Below, as soon as it is shown. Meant to be
// set up right before the click that opens that window and blocks in its modal loop.
inline void WhenModalShown(const QWidget* Below, std::function<void(QWidget&)> Action)
{
    auto* Poll = new QTimer(qApp);
    Poll->setInterval(5);
    QObject::connect(Poll, &QTimer::timeout, Poll, [Poll, Below, Action = std::move(Action)] {
        QWidget* Modal = QApplication::activeModalWidget();
        if (Modal != nullptr && Modal != Below && Modal->isVisible()) {
            Poll->stop();
            Poll->deleteLater();
            Action(*Modal);
        }
    });
    Poll->start();
}

} // namespace quenby::test
