/*
 * Builds a menu window from its description: one Tile child per tile entry and one styled push
 * button, each placed from its twips through px. A tile draws its SVG resource and reports a left
 * press followed by a left release inside it as clicked. The window turns tile and button clicks
 * into openRequested with the target's name, or into exitRequested, and leaves carrying them out
 * to whatever is connected.
 */
#include "app/window/menu_window.h"

#include "frame/window/form_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>

namespace kavro {

namespace {

// A picture box sized to its tile, twips.
constexpr int kTileWidth = 2475;
constexpr int kTileHeight = 2940;

} // namespace

Tile::Tile(const TileDesc& desc, QWidget* parent)
    : QWidget(parent),
      renderer_(new QSvgRenderer(QStringLiteral(":/tiles/%1.svg").arg(QString::fromUtf8(desc.tile)), this))
{
    // tile() finds a tile by this object name, so it must match the name the description gives.
    setObjectName(QString::fromUtf8(desc.name));
    setGeometry(px(desc.x), px(desc.y), px(kTileWidth), px(kTileHeight));
}

void Tile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    renderer_->render(&painter, QRectF(rect()));
}

void Tile::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void Tile::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs both halves: a left press on this tile and a left release still inside its
    // rect, so dragging off before letting go cancels it. Qt sends no mouse events to a disabled
    // widget, so a disabled tile never reaches this.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

MenuWindow::MenuWindow(const MenuDescription& menu)
    : QWidget(nullptr, kFormWindowFlags), menu_(menu)
{
    setUpFormWindow(*this, menu.name, menu.caption, menu.background);
    // The design's size is the area inside the border; as an outer size the
    // title bar would cut into the button.
    setFixedSize(px(menu.width), px(menu.height));

    for (const TileDesc& desc : menu.tiles) {
        auto* tile = new Tile(desc, this);
        // Blank tiles have no target and get no connection. The target is copied into the lambda
        // as a std::string rather than kept as the description's pointer.
        if (desc.opens) {
            const std::string target = desc.opens;
            connect(tile, &Tile::clicked, this, [this, target] { emit openRequested(target); });
        }
    }

    const MenuButtonDesc& b = menu.button;
    auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
    button->setObjectName(QString::fromUtf8(b.name));
    button->setGeometry(px(b.place.x), px(b.place.y), px(b.place.w), px(b.place.h));
    // A coloured button with a raised edge, sunk while pressed.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                         " border: 2px outset %1; }"
                                         "QPushButton:pressed { border-style: inset; }")
                              .arg(colour(b.colour).name()));
    // The exit button only signals; ending the program is left to the receiver.
    if (b.action == ButtonAction::Exit) {
        connect(button, &QPushButton::clicked, this, &MenuWindow::exitRequested);
    } else {
        const std::string target = b.opens;
        connect(button, &QPushButton::clicked, this, [this, target] { emit openRequested(target); });
    }
    settleOnDesktop(*this, *button);

    centreOnScreen(*this);
}

Tile* MenuWindow::tile(const std::string& name) const
{
    return findChild<Tile*>(QString::fromStdString(name), Qt::FindDirectChildrenOnly);
}


} // namespace kavro
