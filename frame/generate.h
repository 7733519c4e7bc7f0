#pragma once

#include "frame/files.h"
#include "frame/form.h"
#include "frame/viewer.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kavro {

// The texts of a form's boxes by box number; a box that is missing reads
// as its default text.
using BoxTexts = std::map<int, std::string>;

struct Outcome {
    enum Kind {
        Done, // the program is in the pane and both files are written
        Invalid, // the validation chain refused the click
        Harmful, // inputs the cycle cannot use were refused
        FileFailed, // a file step failed
        LaunchFailed, // the viewer could not be started
    };
    Kind kind = Done;
    std::string message; // the message box's text, for every kind but Done
    // The output pane's new text, once the sequence has cleared it; unset
    // when the pane keeps what it had.
    std::optional<std::string> pane;
};

// Turns bytes read from the program file into the pane's text, in place:
// every line, ended by LF or by the end of the text, without its blanks and
// without the CR before its LF, followed by CR LF. The text never grows for
// lines that end in CR LF, which is every line the program writer writes.
void toPaneText(std::string& text);

// Reads the boxes (texts by number) through input conversion.
Values convertValues(const FormDescription& form, const BoxTexts& texts, int planeCode);

// Steps up to the refusal of harmful inputs: the validation chain, the
// sizes, the cycle's own refusals, then the whole program in memory.
// Returns the program's text, or fills `refusal` and returns nothing.
std::optional<std::string> buildProgram(const FormDescription& form, const Values& values, Outcome& refusal);

// The whole generate sequence of a click on "G KOD": check, build, then the
// file steps on `drive` (the folder standing for C:), the read-back into the
// pane, the program rewrite and, when a starter is given, the viewer launch.
// Each file is written whole beside its place and only then moved over the
// file of the last click, so that a failed step leaves the program file as
// it was, the viewer batch file as it was or written anew, and no draft
// behind. A failed file step's message names the step, the cause where the
// operator can set it right (see fileCauseText) and the path.
Outcome generate(const FormDescription& form, const BoxTexts& texts, int planeCode,
                 const std::filesystem::path& drive, ProcessStarter* starter, FileWrite write = {});

} // namespace kavro
