#pragma once

#include "app/window/window_registry.h"
#include "scripted_services.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace kavro::test {

// The program's windows with a stand-in for the end of the event loop.
struct Desktop {
    Desktop()
        : windows([this] { ++quits; })
    {
        windows.start();
    }

    QWidget* window(const char* name) const { return windows.window(name); }
    bool shown(const char* name) const
    {
        QWidget* w = window(name);
        return w && w->isVisible();
    }
    bool hidden(const char* name) const
    {
        QWidget* w = window(name);
        return w && !w->isVisible();
    }
    // A click on a control (picture or button) of a loaded window.
    void click(const char* form, const char* control)
    {
        QWidget* w = window(form);
        ASSERT_NE(w, nullptr) << form;
        auto* c = w->findChild<QWidget*>(QString::fromUtf8(control));
        ASSERT_NE(c, nullptr) << form << " " << control;
        QTest::mouseClick(c, Qt::LeftButton);
        // Discarded windows go away once the click is over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScriptedServices services;
    int quits = 0;
    WindowRegistry windows;
};

} // namespace kavro::test
