// Helpers shared by the widget tests: reaching a window's controls by object name, driving
// modal windows from timers, and the live-object counts of one triad.
#pragma once

#include "runtime/LiveObjects.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace quenby::test {

template <class TControl>
TControl* Control(const QWidget& Window, const char* Name)
{
    auto* Found = Window.findChild<TControl*>(QString::fromLatin1(Name));
    EXPECT_NE(Found, nullptr) << "no control " << Name;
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

// The live objects of the classes a triad is made of, by class.
inline std::map<std::string, int32_t> LiveByClass()
{
    std::map<std::string, int32_t> Result;
    for (const auto& [ClassName, Count] : TLiveObjects::Snapshot()) {
        Result[ClassName] = Count;
    }
    return Result;
}

} // namespace quenby::test
