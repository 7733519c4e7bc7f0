#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kavro {

// Puts `data` into an open file and gives the number of bytes that went
// in; when that falls short, errno tells why. The file steps use fwrite
// unless they are handed another.
using FileWrite = std::function<std::size_t(std::FILE* file, std::string_view data)>;

// Causes of a failed file step beside the errno values: the name is taken
// by something that is neither a file nor a folder (a pipe, a device), or
// by a file marked read-only (no write permission for anyone).
inline constexpr int kSpecialFile = -1;
inline constexpr int kReadOnlyFile = -2;

// The cause of a failed file step in the operator's words, for the causes
// the operator can set right; nullptr for the rest.
const char* fileCauseText(int cause);

// Makes the folder when it is missing. Returns 0 when it is a folder, or
// the cause: a link that leads nowhere or a missing path, a file in the
// way, no permission to make it.
int prepareFolder(const std::filesystem::path& folder);

// A file written whole under a name of its own beside the file it is to
// replace, and moved over it only when it is whole and closed: until then
// the file in place stays as it was. A draft that is not moved into place
// is removed.
class FileDraft {
public:
    FileDraft() = default;
    ~FileDraft() { discard(); }
    FileDraft(const FileDraft&) = delete;
    FileDraft& operator=(const FileDraft&) = delete;

    // Takes `place` as the draft's place once it is sure a file can be put
    // there: the name is free or holds a regular file that may be written.
    // Returns 0, or the cause. Never opens what is there, so that a pipe
    // of that name cannot hold the click.
    int choosePlace(const std::filesystem::path& place);

    // Writes `data` into a new draft for the place chosen, in place of any
    // draft written before, and closes it. Returns 0, or the cause; a
    // draft written only in part is removed at once.
    int write(std::string_view data, const FileWrite& write);

    // Where the draft is, while there is one.
    const std::filesystem::path& path() const { return draft_; }

    // Moves the draft over the file at its place (over the file a link
    // there leads to, so that the link stays), with the permissions of the
    // file it replaces. Returns 0, or the cause.
    int moveIntoPlace();

private:
    void discard();

    std::filesystem::path target_; // where the file goes
    std::optional<mode_t> mode_; // the permissions of the file replaced
    std::filesystem::path draft_;
};

// Reads the whole file at `path` into `text`, reusing its memory. Returns
// 0, or the cause; `text` then holds what was read before the failure.
int readWhole(const std::filesystem::path& path, std::string& text);

// Replaces the file at `place` with one that holds `data`, through a draft.
// Returns 0, or the cause; on a failure the file at `place` is as it was.
int replaceFile(const std::filesystem::path& place, std::string_view data, const FileWrite& write);

} // namespace kavro
