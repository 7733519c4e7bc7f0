#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kavro {

class MenuWindow;

// Every window of the program by its form name: the start window, the
// menus and the operation forms. Loading makes a window from its design
// (and runs its Load), hiding keeps it loaded, unloading discards it; a
// later show of an unloaded window loads it afresh.
class WindowRegistry : public QObject {
    Q_OBJECT
public:
    // `quit` ends the event loop; tests put a stand-in.
    explicit WindowRegistry(std::function<void()> quit = [] { QCoreApplication::quit(); });
    ~WindowRegistry() override;

    // Loads the start window; its Load shows the main menu.
    void start();

    // Whether `name` is a window that can be loaded: a menu, or an operation
    // form that is built. Clicks that would open any other name do nothing.
    static bool knows(std::string_view name);

    // The window, loading it first when it is not loaded; nullptr for a
    // name it does not know.
    QWidget* load(const std::string& name);
    void show(const std::string& name);
    void hide(const std::string& name);
    void unload(const std::string& name);

    // The loaded window of that name, or nullptr.
    QWidget* window(const std::string& name) const;
    // The names of the loaded windows, shown or hidden.
    std::vector<std::string> loaded() const;

    // Ends the program at once: every window closes, loaded or hidden, and
    // no further handler runs.
    void exit();

private:
    QWidget* create(const std::string& name);
    void runLoad(MenuWindow& menu);
    // A menu's picture or button opens `target`.
    void leaveFor(const std::string& from, const std::string& target);
    void discard(QWidget* window);

    std::map<std::string, QWidget*, std::less<>> windows_;
    // Discarded windows whose deletion waits for the event loop.
    std::vector<QPointer<QWidget>> discarded_;
    std::function<void()> quit_;
    bool ended_ = false;
};

} // namespace kavro
