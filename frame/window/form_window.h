#pragma once

#include "frame/form.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <string>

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

// Moves a window to the middle of the screen.
void centreOnScreen(QWidget& window);

// Twips to pixels at 96 dots per inch.
constexpr int px(int twips) { return twips / 15; }

} // namespace kavro
