// Sets a program text of 1,000,000 lines (about 8 MB) into the output pane
// and into a QPlainTextEdit, each in a process of its own, and prints the
// time to take the text and paint it the first time, and the memory the
// widget holds it in. Then the whole click: "G KOD" pressed on the circle
// area facing form with a program of about 1,000,000 lines, measured until
// the pane has painted its first lines, with the memory the pane holds
// afterwards and the process's peak.

#include "cycles/forms.h"
#include "frame/window/operation_window.h"
#include "frame/window/program_pane.h"
#include "frame/window/services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr long kLines = 1'000'000;

// Lines as a cycle writes them: moves with a few coordinates.
std::string programText()
{
    std::string text;
    text.reserve(kLines * 20);
    text += "G17\r\nM08\r\nM03\r\nS800\r\n";
    for (long i = 4; i < kLines - 1; ++i) {
        const long v = i % 997;
        const std::string a = std::to_string(v), b = std::to_string(v / 7);
        switch (i % 3) {
        case 0:
            text.append("G1X").append(a).append(".").append(1, static_cast<char>('0' + i % 10)).append("F500\r\n");
            break;
        case 1:
            text.append("Y").append(b).append(".25\r\n");
            break;
        default:
            text.append("G2X").append(a).append("Y-").append(b).append("R5\r\n");
            break;
        }
    }
    text += "M30\r\n";
    return text;
}

// The resident memory of this process, MiB.
double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

template <typename Set>
void measure(const char* name, QAbstractScrollArea& widget, const std::string& text, Set set)
{
    widget.resize(260, 360);
    widget.show();
    QApplication::processEvents();
    const double before = residentMiB();
    const auto start = std::chrono::steady_clock::now();
    set(text);
    QApplication::processEvents();
    widget.viewport()->repaint();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-15s %ld lines %5.1f MB  set + first paint %7.3f s  holds %6.1f MiB  (scroll range %d)\n", name, kLines,
                text.size() / 1e6, seconds, residentMiB() - before, widget.verticalScrollBar()->maximum());
}

enum class Mode { Pane, PlainTextEdit, Click };

int run(int argc, char** argv, bool pane)
{
    QApplication app(argc, argv);
    const std::string text = programText();
    if (pane) {
        kavro::ProgramPane widget;
        measure("ProgramPane", widget, text, [&](const std::string& t) { widget.setProgramText(t); });
    } else {
        // The pane as it was: the writer's text made LF lines, then shown.
        QPlainTextEdit widget;
        widget.setLineWrapMode(QPlainTextEdit::NoWrap);
        measure("QPlainTextEdit", widget, text, [&](const std::string& t) {
            QString shown = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
            shown.remove(QLatin1Char('\r'));
            shown.chop(1);
            widget.setPlainText(shown);
        });
    }
    std::fflush(stdout);
    return 0;
}

struct PrintedMessages : kavro::MessageSink {
    void show(const QString& message) override { std::printf("message: %s\n", message.toUtf8().constData()); }
};

// The circle area facing's row of kavro-bench: 999,979 lines, 19 MB.
const std::pair<int, const char*> kClickBoxes[] = {
    {2, "300"}, {9, "16"}, {7, "11"}, {4, "1"}, {5, "-31249"}, {6, "100"}, {8, "10"}, {10, "500"}, {13, "800"},
};

int runClick(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::string pattern = (std::filesystem::temp_directory_path() / "kavro-pane-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return 1;
    const std::filesystem::path drive = pattern;
    PrintedMessages messages;
    kavro::frameServices() = {[drive] { return drive; }, nullptr, &messages};

    kavro::OperationWindow window(*kavro::findForm("Form3"));
    for (const auto& [number, boxText] : kClickBoxes)
        window.box(number)->setText(QString::fromUtf8(boxText));
    window.findChild<QAbstractButton*>(QStringLiteral("G17"))->click();
    window.show();
    QApplication::processEvents();
    auto* pane = window.findChild<kavro::ProgramPane*>();

    const double before = residentMiB();
    const auto start = std::chrono::steady_clock::now();
    window.findChild<QAbstractButton*>(QStringLiteral("KOD"))->click();
    QApplication::processEvents();
    pane->viewport()->repaint();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("G KOD on Form3  %ld lines %5.1f MB  click to first paint %7.3f s  pane holds %6.1f MiB  peak %6.1f MiB\n",
                static_cast<long>(pane->lineCount()), std::filesystem::file_size(drive / kavro::kProgramFileName) / 1e6,
                seconds, residentMiB() - before, usage.ru_maxrss / 1024.0);
    std::filesystem::remove_all(drive);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (Mode mode : {Mode::Pane, Mode::PlainTextEdit, Mode::Click}) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0)
            _exit(mode == Mode::Click ? runClick(argc, argv) : run(argc, argv, mode == Mode::Pane));
        int status = 0;
        waitpid(child, &status, 0);
    }
    return 0;
}
