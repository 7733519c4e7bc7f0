#include "frame/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <system_error>

namespace kavro {

const char* fileCauseText(int cause)
{
    switch (cause) {
    case EACCES:
    case EPERM:
        return "ERİŞİM İZNİ YOK";
    case ENOSPC:
    case EDQUOT:
        return "DİSKTE BOŞ YER YOK";
    case EISDIR:
        return "AYNI ADDA BİR KLASÖR VAR";
    case EROFS:
        return "SALT OKUNUR DOSYA SİSTEMİ";
    case ENOTDIR:
        return "YOLDAKİ BİR AD KLASÖR DEĞİL";
    case ENOENT:
    case ELOOP:
        return "YOL BULUNAMADI";
    case EFBIG:
        return "DOSYA ÇOK BÜYÜK";
    case kSpecialFile:
        return "AYNI ADDA ÖZEL BİR DOSYA VAR";
    case kReadOnlyFile:
        return "SALT OKUNUR DOSYA";
    default:
        return nullptr;
    }
}

int prepareFolder(const std::filesystem::path& folder)
{
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        // A folder that could not be made for a cause of its own (no
        // permission above it) tells that cause; a name that is there but
        // leads nowhere, the missing path.
        const int missing = errno;
        return made && made.value() != EEXIST ? made.value() : missing;
    }
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Creates a file of a new name beside `target`: a dot, the target's name,
// a dot and six letters or digits, so that it shows as belonging to the
// target and is hidden in a folder listing. Never opens an existing file.
int createDraft(const std::filesystem::path& target, std::filesystem::path& draft, int& fd)
{
    static std::minstd_rand random(static_cast<unsigned>(
        std::random_device{}() ^ static_cast<unsigned>(::getpid()) ^
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())));
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string prefix(1, '.');
    prefix.append(target.filename().string()).append(1, '.');
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (int i = 0; i < 6; ++i)
            name += kLetters[random() % (sizeof kLetters - 1)];
        draft = target.parent_path() / name;
        fd = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0)
            return 0;
        if (errno != EEXIST)
            break;
    }
    const int cause = errno;
    draft.clear();
    return cause;
}

} // namespace

int FileDraft::choosePlace(const std::filesystem::path& place)
{
    discard();
    target_.clear();
    mode_.reset();
    struct stat st {};
    if (::stat(place.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return errno;
        struct stat link {};
        // Nothing there: the file is new. A link there that leads nowhere
        // is not followed to make a file somewhere else.
        if (::lstat(place.c_str(), &link) == 0)
            return ENOENT;
        target_ = place;
        return 0;
    }
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (!S_ISREG(st.st_mode))
        return kSpecialFile;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return kReadOnlyFile;
    if (::access(place.c_str(), W_OK) != 0)
        return errno;
    std::filesystem::path target = place;
    struct stat link {};
    if (::lstat(place.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code ec;
        target = std::filesystem::canonical(place, ec);
        if (ec)
            return ec.value();
    }
    target_ = std::move(target);
    mode_ = st.st_mode & 07777;
    return 0;
}

int FileDraft::write(std::string_view data, const FileWrite& write)
{
    discard();
    if (target_.empty())
        return ENOENT;
    int fd = -1;
    if (int cause = createDraft(target_, draft_, fd))
        return cause;
    std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd, "wb"));
    if (!file) {
        const int cause = errno;
        ::close(fd);
        discard();
        return cause;
    }
    // Written whole in one call, so stdio keeps no buffer of its own.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    int cause = 0;
    errno = 0;
    if (!data.empty() && write(file.get(), data) != data.size())
        cause = errno ? errno : EIO;
    errno = 0;
    if (std::fclose(file.release()) != 0 && cause == 0)
        cause = errno ? errno : EIO;
    if (cause)
        discard();
    return cause;
}

int FileDraft::moveIntoPlace()
{
    if (draft_.empty())
        return ENOENT;
    // The permissions of the file it replaces, given last so that the
    // draft can be read back whatever they are; a new file keeps those its
    // creation gave it (0666 less the umask).
    if (mode_ && ::chmod(draft_.c_str(), *mode_) != 0)
        return errno;
    if (::rename(draft_.c_str(), target_.c_str()) != 0)
        return errno;
    draft_.clear();
    return 0;
}

void FileDraft::discard()
{
    if (draft_.empty())
        return;
    ::unlink(draft_.c_str());
    draft_.clear();
}

int readWhole(const std::filesystem::path& path, std::string& text)
{
    text.clear();
    std::unique_ptr<std::FILE, FileCloser> in(std::fopen(path.c_str(), "rb"));
    if (!in)
        return errno;
    // Read whole in few calls, so stdio keeps no buffer of its own.
    std::setvbuf(in.get(), nullptr, _IONBF, 0);
    std::error_code ec;
    const std::uintmax_t expected = std::filesystem::file_size(path, ec);
    // One byte beyond the expected size shows the file's end in one read.
    text.resize(ec ? std::size_t{1} << 16 : static_cast<std::size_t>(expected) + 1);
    std::size_t used = 0;
    errno = 0;
    for (;;) {
        if (used == text.size())
            text.resize(2 * used);
        const std::size_t n = std::fread(text.data() + used, 1, text.size() - used, in.get());
        if (n == 0)
            break;
        used += n;
    }
    text.resize(used);
    return std::ferror(in.get()) ? (errno ? errno : EIO) : 0;
}

int replaceFile(const std::filesystem::path& place, std::string_view data, const FileWrite& write)
{
    FileDraft draft;
    int cause = draft.choosePlace(place);
    if (cause == 0)
        cause = draft.write(data, write);
    return cause ? cause : draft.moveIntoPlace();
}

} // namespace kavro
