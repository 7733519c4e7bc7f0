#include "cycles/forms.h"
#include "frame/window/operation_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kavro::OperationWindow window(kavro::rectangularPocketForm());
    window.show();
    return app.exec();
}
