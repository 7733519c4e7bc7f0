#include "app/window/window_registry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kavro::WindowRegistry windows;
    windows.start(); // the start window's Load shows the main menu
    return app.exec();
}
