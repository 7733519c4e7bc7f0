/*
 * Supplies the real services the windows use: a modal message box, and a starter that launches a
 * program detached with WINEPREFIX set. Both are bundled with driveC into one shared
 * FrameServices.
 */
#include "frame/window/services.h"

#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>

namespace kavro {

namespace {

// The program's own message box: title "KAVRO", no icon, one OK button.
class MessageBoxSink : public MessageSink {
public:
    void show(const QString& message) override
    {
        // The box lives on the stack, and exec blocks until the operator presses OK.
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("KAVRO"), message, QMessageBox::Ok);
        box.exec();
    }
};

// Starts a program detached, with the Wine prefix in its environment.
class DetachedStarter : public ProcessStarter {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& workingDirectory) override
    {
        QProcess process;
        process.setProgram(QString::fromStdString(program));
        QStringList args;
        for (const auto& a : arguments)
            args << QString::fromStdString(a);
        process.setArguments(args);
        process.setWorkingDirectory(QString::fromStdString(workingDirectory.string()));
        // Starts from the current environment so the child inherits it whole; insert overwrites
        // any WINEPREFIX already present.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WINEPREFIX"), QString::fromStdString(winePrefix().string()));
        process.setProcessEnvironment(env);
        // All three standard streams go to the null device, so the child never shares this
        // program's console.
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        // Returns false if the program could not be started. The child outlives this local
        // QProcess.
        return process.startDetached();
    }
};

} // namespace

FrameServices& frameServices()
{
    static MessageBoxSink box;
    static DetachedStarter starter;
    // Built once, on the first call; the mutable reference lets callers replace members
    // afterwards.
    static FrameServices services{&driveC, &starter, &box};
    return services;
}

} // namespace kavro
