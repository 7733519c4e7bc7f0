// kavro-case DRIVE_DIR < CASE
//
// Runs one form's generate sequence as a click on "G KOD" would, without a
// window and without starting the viewer. CASE: line 1 the form's name,
// line 2 the plane code (0 for none), then NAME=TEXT lines that set boxes.
// Exit 0: done, stdout holds the output pane. 1: refused by the validation
// chain; 2: refused as harmful; 3: a file step failed (stdout holds the
// message). 64: unknown form or box, or a malformed case.

#include "cycles/forms.h"
#include "frame/generate.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

int usage(const std::string& word)
{
    std::cerr << "kavro-case: " << word << "\n";
    return 64;
}

bool boxOnForm(const kavro::FormDescription& form, int number)
{
    for (int n : form.readOrder())
        if (n == number)
            return true;
    return false;
}

// "Text7" gives 7; anything else gives 0.
int boxNumber(const std::string& name)
{
    if (name.rfind("Text", 0) != 0 || name.size() < 5 || name.size() > 6)
        return 0;
    int n = 0;
    for (std::size_t i = 4; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        n = n * 10 + (name[i] - '0');
    }
    return name[4] == '0' ? 0 : n;
}

void chomp(std::string& line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return usage("usage: kavro-case DRIVE_DIR < CASE");

    std::string formName, planeLine;
    if (!std::getline(std::cin, formName) || !std::getline(std::cin, planeLine))
        return usage("malformed case: the form's name and the plane code come first");
    chomp(formName);
    chomp(planeLine);

    const kavro::FormDescription* form = kavro::findForm(formName);
    if (!form)
        return usage("unknown form: " + formName);
    if (planeLine.size() != 1 || planeLine[0] < '0' || planeLine[0] > '5')
        return usage("malformed case: plane code must be 0 to 5");
    const int planeCode = planeLine[0] - '0';

    kavro::BoxTexts texts;
    std::string line;
    while (std::getline(std::cin, line)) {
        chomp(line);
        if (line.empty())
            continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            return usage("malformed case: expected NAME=TEXT, got " + line);
        const std::string name = line.substr(0, eq);
        const int number = boxNumber(name);
        if (number == 0 || !boxOnForm(*form, number))
            return usage("unknown box on " + formName + ": " + name);
        texts[number] = line.substr(eq + 1);
    }

    const kavro::Outcome outcome = kavro::generate(*form, texts, planeCode, argv[1], nullptr);
    if (outcome.kind == kavro::Outcome::Done) {
        if (outcome.pane)
            std::fwrite(outcome.pane->data(), 1, outcome.pane->size(), stdout);
    } else {
        const std::string out = outcome.message + "\n";
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    std::fflush(stdout);
    switch (outcome.kind) {
    case kavro::Outcome::Done: return 0;
    case kavro::Outcome::Invalid: return 1;
    case kavro::Outcome::Harmful: return 2;
    default: return 3;
    }
}
