// The settings file on disk: reading it whole, and replacing it whole under a lock.
#include "settings/IniSettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>

#include "settings/IniFormat.h"

namespace zp {
namespace {

namespace fs = std::filesystem;

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Get() const { return fd_; }
    // Closes now and tells whether that went well (a delayed write error shows here).
    bool Close()
    {
        int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

enum class FileRead { Missing, Read, Unreadable };

FileRead ReadWhole(const std::string& path, std::string& text)
{
    text.clear();
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        // A plain file where a folder of the path should be: the settings are not there either.
        return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Unreadable;
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return FileRead::Unreadable;
    }
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, std::size_t(n));
        } else if (n == 0) {
            return FileRead::Read;
        } else if (errno != EINTR) {
            return FileRead::Unreadable;
        }
    }
}

bool WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0) {
            done += std::size_t(n);
        } else if (n < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Another copy holds the lock only for the moment of its write; one that holds it for longer is
// stuck, and waiting for it would freeze this window too. Then the write fails and says so.
bool LockExclusive(int fd)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The new file is complete and on disk before it takes the old one's name, so the name always
// stands for a whole file: the old one or the new one. The new file has one fixed name, used only
// under the lock, so an interrupted write leaves at most one behind, and the next write replaces it.
bool ReplaceFile(const fs::path& target, const std::string& text, std::optional<mode_t> mode)
{
    std::string temporaryPath = (target.parent_path() / ("." + target.filename().string() + ".new")).string();
    ::unlink(temporaryPath.c_str());
    Descriptor temporary(::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (temporary.Get() < 0) {
        return false;
    }
    bool written = WriteAll(temporary.Get(), text) && (!mode || ::fchmod(temporary.Get(), *mode) == 0) &&
                   ::fsync(temporary.Get()) == 0 && temporary.Close() &&
                   ::rename(temporaryPath.c_str(), target.c_str()) == 0;
    if (!written) {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    // The rename itself lasts only once the directory is on disk too.
    Descriptor directory(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) {
        ::fsync(directory.Get());
    }
    return true;
}

// Earlier versions named their new files ".V1.ini.XXXXXX" and left them behind when interrupted.
void RemoveOldLeftovers(const fs::path& target)
{
    std::string prefix = "." + target.filename().string() + ".";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error)) {
        std::string name = entry.path().filename().string();
        bool leftover = name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
                        std::all_of(name.begin() + long(prefix.size()), name.end(),
                                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        if (leftover && entry.is_regular_file(error)) {
            fs::remove(entry.path(), error);
        }
    }
}

// Where the file really lives: the path itself, or where its link points. Nothing when a link
// points into a folder that does not exist (an unmounted drive) or round in a loop: writing a
// plain file in its place would abandon what the link stands for.
std::optional<fs::path> WriteTarget(const std::string& path)
{
    fs::path target = path;
    if (!target.has_parent_path()) {
        target = fs::path(".") / target;
    }
    bool followed = false;
    for (int hops = 0;; ++hops) {
        std::error_code error;
        fs::file_status status = fs::symlink_status(target, error);
        if (status.type() == fs::file_type::not_found) {
            break;
        }
        if (error) {
            return std::nullopt;
        }
        if (!fs::is_symlink(status)) {
            break;
        }
        if (hops == 40) {
            return std::nullopt;
        }
        fs::path next = fs::read_symlink(target, error);
        if (error) {
            return std::nullopt;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
        followed = true;
    }
    std::error_code error;
    if (followed && !fs::is_directory(target.parent_path(), error)) {
        return std::nullopt;
    }
    return target;
}

} // namespace

IniSettingsStore::IniSettingsStore(std::string path) : path_(std::move(path))
{
    std::string text;
    switch (ReadWhole(path_, text)) {
    case FileRead::Missing:
        break;
    case FileRead::Unreadable:
        problem_ = StoreProblem::Unreadable;
        break;
    case FileRead::Read:
        file_ = IniFile::Parse(text);
        if (IsForeignText(text, file_)) {
            problem_ = StoreProblem::Damaged;
        }
        break;
    }
}

std::string IniSettingsStore::DefaultPath()
{
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] == '\0') {
            const passwd* user = ::getpwuid(::getuid());
            home = user != nullptr ? user->pw_dir : ".";
        }
        base = std::string(home) + "/.config";
    }
    return base + "/ZinkyGames/ZinkyPlok/V1.ini";
}

std::optional<std::string> IniSettingsStore::Read(const std::string& section, const std::string& name) const
{
    return file_.Get(section, name);
}

void IniSettingsStore::Reload()
{
    std::string text;
    // A file being replaced is never half there, so reading needs no lock.
    if (!problem_ && ReadWhole(path_, text) != FileRead::Unreadable) {
        file_ = IniFile::Parse(text);
    }
}

bool IniSettingsStore::Transact(const std::function<void(SettingsEdit&)>& change)
{
    if (problem_) {
        return false;
    }
    std::optional<fs::path> target = WriteTarget(path_);
    if (!target) {
        return false;
    }
    std::error_code error;
    fs::create_directories(target->parent_path(), error);
    if (error) {
        return false;
    }
    std::string lockPath = target->string() + ".lock";
    Descriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.Get() < 0 || !LockExclusive(lock.Get())) {
        return false;
    }

    // Read again under the lock: another running copy may have written since.
    std::string text;
    FileRead read = ReadWhole(target->string(), text);
    if (read == FileRead::Unreadable) {
        return false;
    }
    IniFile file = IniFile::Parse(text);
    IniFileEdit edit(file);
    change(edit);
    if (edit.Changed()) {
        std::optional<mode_t> mode;
        struct stat info {};
        if (read == FileRead::Read && ::stat(target->c_str(), &info) == 0) {
            mode = info.st_mode & 07777;
        }
        if (!ReplaceFile(*target, file.Text(), mode)) {
            return false;
        }
        RemoveOldLeftovers(*target);
    }
    file_ = std::move(file);
    return true;
}

} // namespace zp
