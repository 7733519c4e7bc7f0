/*
 * Owns every loaded window by its form name. load creates a menu or an operation form on first
 * request and runs a menu's Load; show and hide act on loaded windows; unload and exit hand
 * windows to discard, which hides them and deletes them later. Menu clicks reach leaveFor, which
 * hides or unloads the source according to its Leaving and then shows the target. Once exit has
 * run, ended_ makes every later load and leave do nothing.
 */
#include "app/window/window_registry.h"

#include "app/window/menu_window.h"
#include "cycles/forms.h"
#include "frame/window/operation_window.h"

#include <QCoreApplication>

namespace kavro {

WindowRegistry::WindowRegistry(std::function<void()> quit) : quit_(std::move(quit)) {}

WindowRegistry::~WindowRegistry()
{
    // Loaded windows are deleted here. A discarded window is deleted only if deleteLater has not
    // already done it, because a deleted window reads as null through QPointer.
    for (auto& [name, window] : windows_)
        delete window;
    for (const QPointer<QWidget>& window : discarded_)
        delete window.data();
}

void WindowRegistry::start()
{
    load(kStartWindow);
}

bool WindowRegistry::knows(std::string_view name)
{
    return findMenu(name) != nullptr || findForm(name) != nullptr;
}

QWidget* WindowRegistry::window(const std::string& name) const
{
    const auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second;
}

std::vector<std::string> WindowRegistry::loaded() const
{
    std::vector<std::string> names;
    for (const auto& entry : windows_)
        names.push_back(entry.first);
    return names;
}

QWidget* WindowRegistry::load(const std::string& name)
{
    if (ended_)
        return nullptr;
    if (QWidget* existing = window(name))
        return existing;
    QWidget* created = create(name);
    if (!created)
        return nullptr;
    // The window is recorded before runLoad so the Load's hide of its own name finds it, and a
    // nested load of the same name during the Load returns it instead of creating a second one.
    windows_.emplace(name, created);
    if (auto* menu = qobject_cast<MenuWindow*>(created))
        runLoad(*menu);
    return created;
}

QWidget* WindowRegistry::create(const std::string& name)
{
    if (const MenuDescription* desc = findMenu(name)) {
        auto* menu = new MenuWindow(*desc);
        // The source name is captured so leaveFor knows which menu the click came from.
        connect(menu, &MenuWindow::openRequested, this,
                [this, name](const std::string& target) { leaveFor(name, target); });
        connect(menu, &MenuWindow::exitRequested, this, &WindowRegistry::exit);
        return menu;
    }
    if (const FormDescription* form = findForm(name)) {
        auto* operation = new OperationWindow(*form);
        const std::string menu = form->window.returnsTo;
        // An operation form's back button unloads the form and shows the menu named in returnsTo,
        // loading that menu afresh if it had been unloaded.
        connect(operation, &OperationWindow::backRequested, this, [this, name, menu] {
            unload(name);
            show(menu);
        });
        return operation;
    }
    return nullptr;
}

void WindowRegistry::runLoad(MenuWindow& menu)
{
    const MenuDescription& desc = menu.menu();
    for (const std::string& name : desc.disabledOnLoad)
        if (Tile* tile = menu.tile(name))
            tile->setEnabled(false);
    // For Form1 this hides the start window, then loads and shows Form14 from inside Form1's own
    // load.
    if (!desc.shownOnLoad.empty()) {
        hide(desc.name);
        show(desc.shownOnLoad);
    }
}

void WindowRegistry::show(const std::string& name)
{
    if (QWidget* w = load(name)) {
        w->show();
        w->activateWindow();
    }
}

void WindowRegistry::hide(const std::string& name)
{
    if (QWidget* w = window(name))
        w->hide();
}

void WindowRegistry::unload(const std::string& name)
{
    const auto it = windows_.find(name);
    if (it == windows_.end())
        return;
    QWidget* w = it->second;
    // The window is erased from the map first, so a later show of this name creates a new window.
    windows_.erase(it);
    discard(w);
}

void WindowRegistry::discard(QWidget* window)
{
    // The window may be inside its own click handler: it goes away once the
    // handler has returned.
    window->hide();
    // Cutting the window's connections to the registry stops a discarded window from asking to
    // open anything or to exit.
    window->disconnect(this);
    window->deleteLater();
    discarded_.emplace_back(window);
    std::erase_if(discarded_, [](const QPointer<QWidget>& w) { return w.isNull(); });
}

void WindowRegistry::leaveFor(const std::string& from, const std::string& target)
{
    if (ended_ || !knows(target))
        return; // an operation form not built yet: the click does nothing
    const MenuDescription* menu = findMenu(from);
    // A source that is not a menu, or a menu set to Unload, is unloaded. For example, Form16 is
    // only hidden, while Form15 is unloaded and rebuilt when it is shown again.
    if (menu && menu->leaving == Leaving::Hide)
        hide(from);
    else
        unload(from);
    show(target);
}

void WindowRegistry::exit()
{
    if (ended_)
        return;
    // ended_ is set first, so any load, show or leave triggered while windows close does nothing.
    // The map is cleared only after the loop, because discard does not touch it.
    ended_ = true;
    for (auto& [name, window] : windows_)
        discard(window);
    windows_.clear();
    quit_();
}

} // namespace kavro
