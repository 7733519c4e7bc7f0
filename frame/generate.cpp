#include "frame/generate.h"

#include "frame/input.h"

#include <cstdio>
#include <memory>
#include <system_error>

namespace kavro {

Values convertValues(const FormDescription& form, const BoxTexts& texts, int planeCode)
{
    Values v;
    for (int number : form.readOrder()) {
        const auto it = texts.find(number);
        v.box.at(static_cast<std::size_t>(number)) =
            convertInput(it != texts.end() ? it->second : form.defaultText(number));
    }
    v.planeCode = planeCode;
    return v;
}

namespace {

void writeHeader(const Values& v, Program& p)
{
    p.add(planeSetup(v.planeCode).word);
    if (v[Coolant] == 1)
        p.add("M08");
    else if (v[Coolant] == 0)
        p.add("M09");
    if (v[SpindleDirection] == 0)
        p.add("M03");
    else if (v[SpindleDirection] == 1)
        p.add("M04");
    p.add("S", v[SpindleSpeed]);
}

void writeFooter(Footer footer, Program& p)
{
    if (footer == Footer::Full) {
        p.add("M09");
        p.add("M05");
    }
    p.add("M30");
    p.add("%");
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openFile(const std::filesystem::path& path, const char* mode)
{
    return File(std::fopen(path.c_str(), mode));
}

// Writes `data` and closes the file; false on any error, the close included.
bool writeAndClose(File file, std::string_view data)
{
    std::FILE* f = file.release();
    const bool written = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
    const bool closed = std::fclose(f) == 0;
    return written && closed;
}

// Reads the program file back line by line, leaving out every blank, each
// line followed by CR LF. False when the file cannot be read.
bool readBack(const std::filesystem::path& path, std::string& pane)
{
    File in = openFile(path, "rb");
    if (!in)
        return false;
    std::string line;
    bool pending = false; // a line has begun and not yet ended
    char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in.get())) > 0) {
        for (std::size_t i = 0; i < n; ++i) {
            const char c = buf[i];
            if (c == '\n') {
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                pane.append(line).append("\r\n");
                line.clear();
                pending = false;
            } else {
                pending = true;
                if (c != ' ')
                    line.push_back(c);
            }
        }
    }
    if (std::ferror(in.get()))
        return false;
    if (pending) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        pane.append(line).append("\r\n");
    }
    return true;
}

} // namespace

std::optional<std::string> buildProgram(const FormDescription& form, const Values& v, Outcome& refusal)
{
    for (const Check& check : form.chain) {
        if (check.refuses(v)) {
            refusal = {Outcome::Invalid, check.message, std::nullopt};
            return std::nullopt;
        }
    }
    for (const NegativeSize& size : form.negativeSizes) {
        if (v[size.box] < 0) {
            refusal = {Outcome::Harmful, size.message, std::nullopt};
            return std::nullopt;
        }
    }
    if (form.refusal) {
        if (auto message = form.refusal(v)) {
            refusal = {Outcome::Harmful, *message, std::nullopt};
            return std::nullopt;
        }
    }
    try {
        Program p;
        writeHeader(v, p);
        form.path(v, planeSetup(v.planeCode), p);
        writeFooter(form.footer, p);
        return p.release();
    } catch (const ProgramRefused& e) {
        refusal = {Outcome::Harmful, e.what(), std::nullopt};
        return std::nullopt;
    }
}

Outcome generate(const FormDescription& form, const BoxTexts& texts, int planeCode,
                 const std::filesystem::path& drive, ProcessStarter* starter)
{
    const Values values = convertValues(form, texts, planeCode);
    Outcome outcome;
    std::optional<std::string> program = buildProgram(form, values, outcome);
    if (!program)
        return outcome;

    const std::filesystem::path programFile = drive / kProgramFileName;
    const std::filesystem::path batchFile = drive / kBatchFileName;
    auto fail = [&](const char* what, const std::filesystem::path& path) {
        outcome.kind = Outcome::FileFailed;
        outcome.message = std::string(what) + ": " + path.string();
        return outcome;
    };

    std::error_code ec;
    std::filesystem::create_directories(drive, ec);

    // Create or empty the program file, then close it.
    {
        File f = openFile(programFile, "wb");
        if (!f || !writeAndClose(std::move(f), {}))
            return fail("PROGRAM DOSYASI OLUŞTURULAMADI", programFile);
    }
    // The viewer batch file, written anew.
    {
        std::string batch;
        for (const std::string& line : batchLines())
            batch.append(line).append("\r\n");
        File f = openFile(batchFile, "wb");
        if (!f || !writeAndClose(std::move(f), batch))
            return fail("GÖRÜNTÜLEYİCİ DOSYASI YAZILAMADI", batchFile);
    }
    if (!std::filesystem::remove(programFile, ec) || ec)
        return fail("PROGRAM DOSYASI SİLİNEMEDİ", programFile);
    outcome.pane = std::string(); // the pane is cleared

    // The program: header, cycle and footer, as built above.
    {
        File f = openFile(programFile, "wb");
        if (!f || !writeAndClose(std::move(f), *program))
            return fail("PROGRAM DOSYASI YAZILAMADI", programFile);
        program.reset();
    }
    std::string pane;
    const bool readOk = readBack(programFile, pane);
    if (!readOk) {
        outcome.pane = std::move(pane);
        return fail("PROGRAM DOSYASI OKUNAMADI", programFile);
    }

    // The rewrite from the pane: its text as one item, then CR LF.
    File rewrite = openFile(programFile, "wb");
    pane.append("\r\n");
    const bool rewritten = rewrite && writeAndClose(std::move(rewrite), pane);
    pane.resize(pane.size() - 2);
    outcome.pane = std::move(pane);
    if (!rewritten)
        return fail("PROGRAM DOSYASI YAZILAMADI", programFile);

    if (starter) {
        std::string failure = runViewerBatch(batchFile, drive, *starter);
        if (!failure.empty()) {
            outcome.kind = Outcome::LaunchFailed;
            outcome.message = std::move(failure);
        }
    }
    return outcome;
}

} // namespace kavro
