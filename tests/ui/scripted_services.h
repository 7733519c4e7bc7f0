#pragma once

#include "frame/window/services.h"

#include <QStringList>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kavro::test {

// Stands in for the message box and the viewer start while a test runs,
// with a fresh folder for drive C: that holds a stand-in for the viewer's
// program; puts the real ones back afterwards.
class ScriptedServices : public MessageSink, public ProcessStarter {
public:
    ScriptedServices() : saved_(frameServices())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kavro-ui-XXXXXX").string();
        drive_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(viewer().parent_path());
        std::ofstream(viewer()) << "MZ";
        frameServices() = {[this] { return drive_; }, this, this};
    }
    ~ScriptedServices() override
    {
        frameServices() = saved_;
        std::filesystem::remove_all(drive_);
    }

    void show(const QString& message) override { messages << message; }
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::filesystem::path&) override
    {
        started.push_back(program);
        for (const auto& a : arguments)
            started.push_back(a);
        return true;
    }

    const std::filesystem::path& drive() const { return drive_; }
    std::filesystem::path viewer() const { return drive_ / "Program Files" / "NCPlot v2.05" / "NCPlot.exe"; }

    QStringList messages;
    std::vector<std::string> started;

private:
    FrameServices saved_;
    std::filesystem::path drive_;
};

} // namespace kavro::test
