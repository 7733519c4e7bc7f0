#pragma once

#include "frame/form.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <string>

class QAbstractButton;
class QCoreApplication;

namespace kavro {

// Every window of the program has a title bar with its caption only: no
// close box, no system menu, no minimize or maximize button.
inline constexpr Qt::WindowFlags kFormWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

inline QColor colour(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// Names the window, sets its caption, the small dialog font its twip
// layout was drawn for, and its background colour.
void setUpFormWindow(QWidget& window, const std::string& name, const std::string& caption,
                     std::optional<Rgb> background);

// What a built window does on a desktop with a window manager, which draws
// a close box and takes Alt+F4 whatever the window asks for:
// - a close request takes the window's own way out, `wayOut`, as a click on
//   it would; the window is never simply closed;
// - a mouse press that comes within the double-click interval of the
//   window's appearing is dropped with its release, so that the second
//   click of a double click on the window before does not fall through;
// - Enter and Return press the focused push button, as Space does.
// Call it once the window's controls are made.
void settleOnDesktop(QWidget& window, QAbstractButton& wayOut);

// Loads Qt's own Turkish texts, whatever the system's language: the text
// boxes' context menus, the message box's button. False when they are not
// installed; Qt's English texts stay then.
bool loadQtTurkish(QCoreApplication& app);

// Moves a window to the middle of the screen.
void centreOnScreen(QWidget& window);

// Twips to pixels at 96 dots per inch.
constexpr int px(int twips) { return twips / 15; }

} // namespace kavro
