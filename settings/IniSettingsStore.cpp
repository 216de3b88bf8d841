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
#include <cstring>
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
    int Release() { return std::exchange(fd_, -1); }
    // Closes now and tells whether that went well (a delayed write error shows here).
    bool Close()
    {
        int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// Same: the file holds exactly the text of the file that was known, and text is left empty.
enum class FileRead { Missing, Read, Same, Unreadable };

// Whether the open file holds exactly the known file's text, compared piece by piece; at its
// start again after.
bool HoldsExactly(int fd, const IniFile& known)
{
    char buffer[65536];
    std::size_t filled = 0;
    std::size_t used = 0;
    auto refill = [&] {
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            filled = n > 0 ? std::size_t(n) : 0;
            used = 0;
            return n > 0;
        }
    };
    bool same = known.Write([&](std::string_view piece) {
        while (!piece.empty()) {
            if (used == filled && !refill()) {
                return false;
            }
            std::size_t n = std::min(piece.size(), filled - used);
            if (std::memcmp(piece.data(), buffer + used, n) != 0) {
                return false;
            }
            used += n;
            piece.remove_prefix(n);
        }
        return true;
    });
    same = same && used == filled && !refill();
    return ::lseek(fd, 0, SEEK_SET) == 0 && same;
}

FileRead ReadWhole(const std::string& path, std::string& text, const IniFile* known = nullptr)
{
    text.clear();
    // Without blocking: a named pipe in the file's place would wait for a writer for ever. What is
    // not a plain file is never read, so the flag never matters to a read.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) {
        // A plain file where a folder of the path should be: the settings are not there either.
        return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Unreadable;
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return FileRead::Unreadable;
    }
    // Mostly the file is still the one this copy read or wrote last: then it needs no second copy
    // in memory.
    if (known != nullptr && HoldsExactly(file.Get(), *known)) {
        return FileRead::Same;
    }
    // One more byte than the size, so that a file that grew since shows at once.
    text.resize(std::size_t(info.st_size) + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == text.size()) {
            text.resize(text.size() + text.size() / 2 + 8192);
        }
        ssize_t n = ::read(file.Get(), text.data() + done, text.size() - done);
        if (n > 0) {
            done += std::size_t(n);
        } else if (n == 0) {
            text.resize(done);
            return FileRead::Read;
        } else if (errno != EINTR) {
            text.clear();
            return FileRead::Unreadable;
        }
    }
}

bool WriteAll(int fd, std::string_view text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0) {
            done += std::size_t(n);
        } else if (n == 0 || errno != EINTR) {
            // A file system that takes nothing and reports no error would keep this loop, and the
            // lock, for ever.
            return false;
        }
    }
    return true;
}

// The file's text in pieces of a size that keeps the calls few, never the whole text at once. A
// line longer than a piece (a long value) is written from where it is held, not copied first.
bool WriteText(int fd, const IniFile& file)
{
    constexpr std::size_t kPieceBytes = 65536;
    std::string buffer;
    const auto flush = [&] {
        bool ok = WriteAll(fd, buffer);
        buffer.clear();
        return ok;
    };
    bool written = file.Write([&](std::string_view piece) {
        if (buffer.size() + piece.size() > kPieceBytes && !flush()) {
            return false;
        }
        if (piece.size() >= kPieceBytes) {
            return WriteAll(fd, piece);
        }
        buffer.append(piece);
        return true;
    });
    return written && flush();
}

// A file as the file system knows it, whatever its name.
struct FileId {
    dev_t device;
    ino_t inode;
};

std::optional<FileId> IdOf(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? std::optional<FileId>(FileId{info.st_dev, info.st_ino}) : std::nullopt;
}

// Whether the file is still the one at the path: a lock file deleted or replaced while a copy held
// it would let the next copy lock a new one and write at the same time.
bool IsAt(std::optional<FileId> file, const std::string& path)
{
    struct stat named {};
    return file && ::stat(path.c_str(), &named) == 0 && file->device == named.st_dev && file->inode == named.st_ino;
}

// Another copy holds the lock only for the moment of its write; one that holds it for longer is
// stuck, and waiting for it would freeze this window too. Then the write fails and says so. The
// lock counts only while its file is still the one at the path. -1 when no lock could be had, with
// errno EWOULDBLOCK when another copy held it for too long.
int LockExclusive(const std::string& path, int openFlags, std::chrono::steady_clock::time_point giveUp)
{
    for (;;) {
        Descriptor lock(::open(path.c_str(), openFlags | O_CLOEXEC, 0600));
        if (lock.Get() < 0) {
            return -1;
        }
        while (::flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > giveUp) {
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (IsAt(IdOf(lock.Get()), path)) {
            return lock.Release();
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            errno = EWOULDBLOCK;
            return -1;
        }
    }
}

// The new file is complete and on disk before it takes the old one's name, so the name always
// stands for a whole file: the old one or the new one. The new file has one fixed name, used only
// under the lock, so an interrupted write leaves at most one behind, and the next write replaces it.
// Just before the new file takes the name, the lock and the new file are checked once more: when
// the lock's file was taken away meanwhile, another copy may be writing too, and nothing is
// replaced (LockLost).
enum class Replaced { Done, Failed, LockLost };

Replaced ReplaceFile(const fs::path& target, const IniFile& file, std::optional<mode_t> mode, int lock,
                     const std::string& lockPath)
{
    std::string temporaryPath = (target.parent_path() / ("." + target.filename().string() + ".new")).string();
    ::unlink(temporaryPath.c_str());
    Descriptor temporary(::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (temporary.Get() < 0) {
        return IsAt(IdOf(lock), lockPath) ? Replaced::Failed : Replaced::LockLost;
    }
    std::optional<FileId> written = IdOf(temporary.Get());
    bool whole = written && WriteText(temporary.Get(), file) && (!mode || ::fchmod(temporary.Get(), *mode) == 0) &&
                 ::fsync(temporary.Get()) == 0 && temporary.Close();
    // A copy that went on under a lock file taken away may have put its own new file in the name.
    if (!IsAt(IdOf(lock), lockPath) || !IsAt(written, temporaryPath)) {
        // The new file's name may be another copy's by now: it is left to that copy.
        return Replaced::LockLost;
    }
    if (!whole || ::rename(temporaryPath.c_str(), target.c_str()) != 0) {
        ::unlink(temporaryPath.c_str());
        return Replaced::Failed;
    }
    // The rename itself lasts only once the directory is on disk too.
    Descriptor directory(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) {
        ::fsync(directory.Get());
    }
    return Replaced::Done;
}

// Earlier versions named their new files ".V1.ini.XXXXXX" and left them behind when interrupted.
// Only a tidy-up after the store has succeeded: a folder that cannot be listed is left as it is.
void RemoveOldLeftovers(const fs::path& target)
{
    std::string prefix = "." + target.filename().string() + ".";
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        bool leftover = name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
                        std::all_of(name.begin() + long(prefix.size()), name.end(),
                                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        std::error_code ignored;
        if (leftover && entry->is_regular_file(ignored)) {
            fs::remove(entry->path(), ignored);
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
    FileRead read = ReadWhole(path_, text);
    if (read == FileRead::Unreadable) {
        problem_ = StoreProblem::Unreadable;
    } else if (read == FileRead::Read) {
        file_ = IniFile::ParseOwn(std::move(text));
        if (IsForeignText(file_)) {
            problem_ = StoreProblem::Damaged;
        }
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

void IniSettingsStore::SeeNew(std::string&& text)
{
    // The old lines go first: a large file is never held twice over.
    file_ = IniFile();
    file_ = IniFile::ParseOwn(std::move(text));
}

std::optional<std::string> IniSettingsStore::Read(const std::string& section, const std::string& name) const
{
    return file_.Get(section, name);
}

void IniSettingsStore::Reload()
{
    if (problem_) {
        return;
    }
    std::string text;
    // A file being replaced is never half there, so reading needs no lock.
    FileRead read = ReadWhole(path_, text, &file_);
    if (read == FileRead::Read || read == FileRead::Missing) {
        SeeNew(std::move(text));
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
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        // The folder is locked first: unlike the lock file it cannot be deleted while it holds the
        // settings, so a lock file deleted meanwhile never lets two copies write at once. Where
        // folders cannot be locked (some network file systems), the lock file alone counts; older
        // versions know only the lock file.
        Descriptor folder(LockExclusive(target->parent_path().string(), O_RDONLY | O_DIRECTORY, giveUp));
        if (folder.Get() < 0 && errno == EWOULDBLOCK) {
            return false;
        }
        Descriptor lock(LockExclusive(lockPath, O_RDWR | O_CREAT, giveUp));
        if (lock.Get() < 0) {
            return false;
        }
        // Read again under the lock: another running copy may have written since.
        std::string text;
        FileRead read = ReadWhole(target->string(), text, &file_);
        if (read == FileRead::Unreadable) {
            return false;
        }
        if (read != FileRead::Same) {
            SeeNew(std::move(text));
        }
        // The changes go to a copy, which shares the text, so that a failed write changes nothing.
        IniFile file = file_;
        IniFileEdit edit(file);
        change(edit);
        if (edit.Changed()) {
            std::optional<mode_t> mode;
            struct stat info {};
            if (read != FileRead::Missing && ::stat(target->c_str(), &info) == 0) {
                mode = info.st_mode & 07777;
            }
            Replaced replaced = ReplaceFile(*target, file, mode, lock.Get(), lockPath);
            if (replaced == Replaced::LockLost && std::chrono::steady_clock::now() <= giveUp) {
                continue; // all over again, under a lock that holds
            }
            if (replaced != Replaced::Done) {
                return false;
            }
            RemoveOldLeftovers(*target);
        }
        file_ = std::move(file);
        return true;
    }
}

} // namespace zp
