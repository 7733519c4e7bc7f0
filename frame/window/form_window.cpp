/*
 * Gives every form window its shared setup and its behaviour on a desktop. setUpFormWindow sets
 * the name, the caption, an 11-pixel font and an optional background, and centreOnScreen places
 * the window on the primary screen. settleOnDesktop attaches an event-filter object that the
 * window owns. That object watches both the widget and its window-system window, so a close
 * request clicks the way-out button, and a press that comes too soon after the window shows is
 * swallowed along with its release. loadQtTurkish installs Qt's own translation catalogue on the
 * application.
 */
#include "frame/window/form_window.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTranslator>
#include <QWindow>

namespace kavro {

void setUpFormWindow(QWidget& window, const std::string& name, const std::string& caption,
                     std::optional<Rgb> background)
{
    window.setObjectName(QString::fromStdString(name));
    window.setWindowTitle(QString::fromStdString(caption));
    QFont small = window.font();
    small.setPixelSize(11);
    window.setFont(small);
    // With no background the palette is not touched and auto-fill stays off, so the window keeps
    // the style's colour.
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
    // The frame size, title bar included, is centred on the screen's available geometry (the
    // screen less its task bars). move() then places the frame's top-left corner.
    QRect r(QPoint(), window.frameSize());
    r.moveCenter(screen->availableGeometry().center());
    window.move(r.topLeft());
}

namespace {

// Watches one window (Show, Close) and its window-system window (the mouse
// input of the whole window, before it reaches a control).
class DesktopConduct : public QObject {
public:
    // Parented to the window, so it is deleted with it. wayOut_ is a QPointer, so it reads null if
    // the button is destroyed first.
    DesktopConduct(QWidget& window, QAbstractButton& wayOut) : QObject(&window), window_(window), wayOut_(&wayOut)
    {
        window.installEventFilter(this);
        watchHandle();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == &window_)
            return windowEvent(e);
        return handleEvent(e);
    }

private:
    void watchHandle()
    {
        // Before the first show there may be no handle yet, so the Show case calls this again.
        if (QWindow* handle = window_.windowHandle())
            handle->installEventFilter(this); // once: a second install replaces the first
    }

    bool windowEvent(QEvent* e)
    {
        switch (e->type()) {
        case QEvent::Show:
            // The timer starts at each showing, and any buttons still marked from an earlier
            // showing are forgotten.
            appeared_.start();
            dropped_ = Qt::NoButton;
            watchHandle(); // the window-system window exists once shown
            return false;
        case QEvent::Close:
            // Ignoring the event and returning true keeps Qt from closing the window. The way-out
            // button's click does whatever leaving means for it.
            e->ignore();
            if (wayOut_)
                wayOut_->click();
            return true;
        default:
            return false;
        }
    }

    bool handleEvent(QEvent* e)
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
            // A press before any Show, or one at or after the interval, passes on. An earlier
            // press is eaten and its button is recorded. For example, with a 400 ms interval, a
            // press 150 ms after Show is dropped and one at 400 ms goes through.
            if (!appeared_.isValid() || appeared_.elapsed() >= interval)
                return false;
            dropped_ |= static_cast<QMouseEvent*>(e)->button();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const Qt::MouseButton button = static_cast<QMouseEvent*>(e)->button();
            // A release whose press was let through passes on. A dropped button's release is eaten
            // once and its mark is cleared.
            if (!(dropped_ & button))
                return false;
            dropped_ &= ~button;
            return true;
        }
        default:
            return false;
        }
    }

    QWidget& window_;
    QPointer<QAbstractButton> wayOut_;
    QElapsedTimer appeared_;
    Qt::MouseButtons dropped_;
};

} // namespace

void settleOnDesktop(QWidget& window, QAbstractButton& wayOut)
{
    // The window owns the filter through its QObject parent, so no pointer needs to be kept.
    new DesktopConduct(window, wayOut);
    // A push button outside a dialog takes Enter only when it is an
    // auto-default one.
    for (QPushButton* button : window.findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

bool loadQtTurkish(QCoreApplication& app)
{
    // Parented to the application so that it lives as long as it stays installed. It is deleted at
    // once when loading or installing fails.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace kavro
