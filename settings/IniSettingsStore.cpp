// The settings file on disk: reading it whole, and replacing it whole under a lock.
#include "settings/IniSettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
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
        return errno == ENOENT ? FileRead::Missing : FileRead::Unreadable;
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

bool LockExclusive(int fd)
{
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// The new file is complete and on disk before it takes the old one's name, so the name always
// stands for a whole file: the old one or the new one.
bool ReplaceFile(const fs::path& target, const std::string& text, std::optional<mode_t> mode)
{
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return false;
    }
    Descriptor temporary(fd);
    bool written = WriteAll(fd, text) && (!mode || ::fchmod(fd, *mode) == 0) && ::fsync(fd) == 0 &&
                   temporary.Close() && ::rename(pattern.c_str(), target.c_str()) == 0;
    if (!written) {
        ::unlink(pattern.c_str());
        return false;
    }
    // The rename itself lasts only once the directory is on disk too.
    Descriptor directory(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) {
        ::fsync(directory.Get());
    }
    return true;
}

} // namespace

IniSettingsStore::IniSettingsStore(std::string path) : path_(std::move(path)) {}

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
    std::string text;
    // A file being replaced is never half there, so reading needs no lock.
    if (ReadWhole(path_, text) != FileRead::Read) {
        return std::nullopt;
    }
    return IniFile::Parse(text).Get(section, name);
}

bool IniSettingsStore::Write(const std::string& section, const std::string& name, const std::string& value)
{
    std::error_code error;
    fs::path target = path_;
    if (!target.has_parent_path()) {
        target = fs::path(".") / target;
    }
    // A settings file kept elsewhere behind a link stays there.
    if (fs::is_symlink(target, error)) {
        target = fs::weakly_canonical(target, error);
        if (error) {
            return false;
        }
    }
    fs::create_directories(target.parent_path(), error);
    if (error) {
        return false;
    }
    std::string lockPath = target.string() + ".lock";
    Descriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.Get() < 0 || !LockExclusive(lock.Get())) {
        return false;
    }

    // Read again under the lock: another running copy may have written since.
    std::string text;
    FileRead read = ReadWhole(target.string(), text);
    if (read == FileRead::Unreadable) {
        return false;
    }
    IniFile file = IniFile::Parse(text);
    if (!file.Set(section, name, value)) {
        return true;
    }
    std::optional<mode_t> mode;
    struct stat info {};
    if (read == FileRead::Read && ::stat(target.c_str(), &info) == 0) {
        mode = info.st_mode & 07777;
    }
    return ReplaceFile(target, file.Text(), mode);
}

} // namespace zp
