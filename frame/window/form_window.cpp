#include "frame/window/form_window.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace kavro {

void setUpFormWindow(QWidget& window, const std::string& name, const std::string& caption,
                     std::optional<Rgb> background)
{
    window.setObjectName(QString::fromStdString(name));
    window.setWindowTitle(QString::fromStdString(caption));
    QFont small = window.font();
    small.setPixelSize(11);
    window.setFont(small);
    if (!background)
        return; // the style's own window colour stands for the button face
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, colour(*background));
    window.setPalette(pal);
}

void centreOnScreen(QWidget& window)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect r(QPoint(), window.frameSize());
    r.moveCenter(screen->availableGeometry().center());
    window.move(r.topLeft());
}

} // namespace kavro
