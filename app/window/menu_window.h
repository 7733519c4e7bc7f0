#pragma once

#include "app/window/menus.h"

#include <QWidget>

#include <string>

class QPushButton;
class QSvgRenderer;

namespace kavro {

// A menu picture: a picture box showing its tile, taking clicks while it
// is enabled. Disabling it leaves the picture as it is.
class Tile : public QWidget {
    Q_OBJECT
public:
    Tile(const TileDesc& desc, QWidget* parent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSvgRenderer* renderer_;
    bool pressed_ = false;
};

// A menu window built from its description: the tiles and the button.
// It asks for what its clicks do; the window registry carries it out.
class MenuWindow : public QWidget {
    Q_OBJECT
public:
    explicit MenuWindow(const MenuDescription& menu);

    const MenuDescription& menu() const { return menu_; }
    Tile* tile(const std::string& name) const;

signals:
    // A picture or the button asks to open a window by its name.
    void openRequested(const std::string& name);
    // The exit button.
    void exitRequested();

private:
    const MenuDescription& menu_;
};

} // namespace kavro
