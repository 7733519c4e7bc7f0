#include "app/window/window_registry.h"
#include "frame/window/form_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kavro::loadQtTurkish(app);
    // The program ends through its exit button alone.
    app.setQuitOnLastWindowClosed(false);
    kavro::WindowRegistry windows;
    windows.start(); // the start window's Load shows the main menu
    return app.exec();
}
