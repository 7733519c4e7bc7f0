#include "frame/generate.h"

#include "frame/input.h"

#include <algorithm>
#include <cstdio>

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

// The message of a failed file step: the step, its cause where the
// operator can set it right, and the path.
std::string fileFailure(const char* step, int cause, const std::filesystem::path& path)
{
    std::string message = step;
    if (const char* text = fileCauseText(cause))
        message.append(" (").append(text).append(")");
    return message + ": " + path.string();
}

// Whether the text is the pane's text already: no blank, and every line
// ended by CR LF, as the program writer writes it. One pass of plain
// comparisons, which the compiler does many bytes at a time.
bool isPaneText(const std::string& text)
{
    if (text.empty())
        return true;
    if (text.back() != '\n')
        return false;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    unsigned odd = t[0] == ' ' || t[0] == '\n';
    for (std::size_t i = 1; i < text.size(); ++i)
        odd |= static_cast<unsigned>(t[i] == ' ') | (static_cast<unsigned>(t[i] == '\n') & (t[i - 1] != '\r'));
    return odd == 0;
}

} // namespace

void toPaneText(std::string& text)
{
    if (isPaneText(text))
        return;
    std::size_t w = 0; // end of the pane's text so far
    std::size_t lineStart = 0; // where the pane's current line begins
    bool pending = false; // a line has begun and not yet ended
    for (std::size_t r = 0; r < text.size(); ++r) {
        const char c = text[r];
        if (c != '\n') {
            pending = true;
            if (c != ' ')
                text[w++] = c;
            continue;
        }
        if (w > lineStart && text[w - 1] == '\r')
            --w;
        if (w == r) {
            // A line ended by LF alone grows by its CR: make room at once
            // for every line still to come, so the text moves only once.
            const auto lines = static_cast<std::size_t>(
                std::count(text.begin() + static_cast<std::ptrdiff_t>(r), text.end(), '\n'));
            text.insert(r, lines, '\0');
            r += lines;
        }
        text[w++] = '\r';
        text[w++] = '\n';
        lineStart = w;
        pending = false;
    }
    text.resize(w);
    if (pending) {
        if (w > lineStart && text.back() == '\r')
            text.pop_back();
        text.append("\r\n");
    }
}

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
                 const std::filesystem::path& drive, ProcessStarter* starter, FileWrite write)
{
    if (!write)
        write = [](std::FILE* file, std::string_view data) { return std::fwrite(data.data(), 1, data.size(), file); };

    const Values values = convertValues(form, texts, planeCode);
    Outcome outcome;
    std::optional<std::string> program = buildProgram(form, values, outcome);
    if (!program)
        return outcome;

    const std::filesystem::path programFile = drive / kProgramFileName;
    const std::filesystem::path batchFile = drive / kBatchFileName;
    auto fail = [&](const char* step, int cause, const std::filesystem::path& path) {
        outcome.kind = Outcome::FileFailed;
        outcome.message = fileFailure(step, cause, path);
        return std::move(outcome);
    };

    // Whether the program file can be made, before anything is written.
    FileDraft draft;
    int cause = prepareFolder(drive);
    if (cause == 0)
        cause = draft.choosePlace(programFile);
    if (cause)
        return fail("PROGRAM DOSYASI OLUŞTURULAMADI", cause, programFile);
    // The viewer batch file, written anew.
    {
        std::string batch;
        for (const std::string& line : batchLines())
            batch.append(line).append("\r\n");
        if ((cause = replaceFile(batchFile, batch, write)))
            return fail("GÖRÜNTÜLEYİCİ DOSYASI YAZILAMADI", cause, batchFile);
    }
    outcome.pane = std::string(); // the pane is cleared

    // The program: header, cycle and footer, as built above, written beside
    // the program file of the last click, which stays until the new one is
    // whole.
    if ((cause = draft.write(*program, write)))
        return fail("PROGRAM DOSYASI YAZILAMADI", cause, programFile);
    std::string pane = std::move(*program);
    program.reset();

    // The read-back into the pane, in the memory of the program just
    // written.
    cause = readWhole(draft.path(), pane);
    toPaneText(pane);
    if (cause) {
        outcome.pane = std::move(pane);
        return fail("PROGRAM DOSYASI OKUNAMADI", cause, programFile);
    }

    // The rewrite from the pane: its text as one item, then CR LF.
    pane.append("\r\n");
    cause = draft.write(pane, write);
    if (cause == 0)
        cause = draft.moveIntoPlace();
    pane.resize(pane.size() - 2);
    outcome.pane = std::move(pane);
    if (cause)
        return fail("PROGRAM DOSYASI YAZILAMADI", cause, programFile);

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
