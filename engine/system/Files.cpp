#include "engine/system/Files.h"

#include "engine/core/Log.h"

#include <atomic>
#include <charconv>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mw::Files {
namespace {

// Writes run on the main thread and on the background writer's, so the test hooks are read
// under a lock (or atomically) and the temporary counter is shared safely.
std::atomic<bool> interruptBeforeRename{false};
std::mutex beforeRenameMutex;
std::function<void()>& BeforeRename() {
    static std::function<void()> hook;
    return hook;
}
std::function<void()> BeforeRenameHook() {
    std::lock_guard lock(beforeRenameMutex);
    return BeforeRename();
}

std::string ErrorText(int err) { return std::generic_category().message(err); }

// A path's text made in a buffer of its own, so a write (on the background writer's thread,
// save after save) builds its temporary's name and its folder's without the heap. A path that
// does not fit is too long for the system anyway: it reads as failed (ENAMETOOLONG).
class PathText {
public:
    PathText() { text_[0] = '\0'; }
    PathText& operator+=(std::string_view part) {
        if (!ok_ || part.size() >= sizeof text_ - length_) {
            ok_ = false;
            return *this;
        }
        std::memcpy(text_ + length_, part.data(), part.size());
        length_ += part.size();
        text_[length_] = '\0';
        return *this;
    }
    PathText& operator+=(unsigned long number) {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        return *this += std::string_view(digits, static_cast<size_t>(written.ptr - digits));
    }
    void Resize(size_t length) {
        length_ = length;
        text_[length_] = '\0';
    }
    bool ok() const { return ok_; }
    size_t size() const { return length_; }
    const char* c_str() const { return text_; }
    std::string_view view() const { return {text_, length_}; }

private:
    char text_[4096];
    size_t length_ = 0;
    bool ok_ = true;
};

// The folder part of a file's path ("" for a bare name, "/" for one at the root) and its name.
struct Parts {
    std::string_view folder;
    std::string_view name;
};
Parts Split(const std::filesystem::path& target) {
    const std::string_view whole = target.native();
    const size_t slash = whole.rfind('/');
    if (slash == std::string_view::npos) return {{}, whole};
    return {slash == 0 ? whole.substr(0, 1) : whole.substr(0, slash), whole.substr(slash + 1)};
}

// The folder to open for `folder` ("." for the current one).
void FolderText(std::string_view folder, PathText& out) { out += folder.empty() ? std::string_view(".") : folder; }

// Temporaries are ".<name>.mwtmp-<pid>-<n>": hidden, next to their target (a rename within
// one folder is atomic) and recognisable, so a later write can sweep up those a crash left,
// and named after their writer, so it can tell them from those another copy is writing.
void TempPrefix(std::string_view name, PathText& out) {
    out += ".";
    out += name;
    out += ".mwtmp-";
}

// The writer's process id of a temporary of `prefix` ("<pid>-<n>" after it), or nullopt when
// the entry is not one.
std::optional<long> TempWriter(std::string_view entry, std::string_view prefix) {
    if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    long pid = 0;
    bool inPid = true;
    for (size_t i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (c == '-' && inPid) {
            inPid = false;
        } else if (c >= '0' && c <= '9') {
            if (inPid && pid < 100000000) pid = pid * 10 + (c - '0');
        } else if (c != '-') {
            return std::nullopt;
        }
    }
    return pid;
}

// Whether a temporary may still be on its way to a rename by another running process.
bool BeingWritten(long pid, const char* temp) {
    // Ours: this process never writes one file from two threads at once (a file's writes
    // all go through the background writer, or all through the main thread).
    if (pid <= 0 || pid == static_cast<long>(::getpid())) return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;  // no such process
    struct stat st {};
    if (::stat(temp, &st) != 0) return false;
    return std::time(nullptr) - st.st_mtime < detail::kLiveTemporarySeconds;
}

// Opens a temporary file that did not exist before (O_EXCL), so two writes never share one.
int OpenUniqueTemp(const Parts& target, PathText& temp) {
    static std::atomic<unsigned long> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = PathText();
        if (!target.folder.empty()) {
            temp += target.folder;
            temp += "/";
        }
        TempPrefix(target.name, temp);
        temp += static_cast<unsigned long>(::getpid());
        temp += "-";
        temp += ++counter;
        if (!temp.ok()) {
            errno = ENAMETOOLONG;
            return -1;
        }
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteFully(int fd, std::string_view text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is not worth failing over.
void SyncFolder(std::string_view folder) {
    PathText open;
    FolderText(folder, open);
    const int fd = ::open(open.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (::fsync(fd) != 0) Log::Debug("Cannot sync folder {}: {}", open.c_str(), ErrorText(errno));
    ::close(fd);
}

void SweepTemporaries(const Parts& target) {
    PathText folder;
    FolderText(target.folder, folder);
    PathText prefix;
    TempPrefix(target.name, prefix);
    if (!folder.ok() || !prefix.ok()) return;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    PathText entry = folder;
    entry += "/";
    const size_t folderLength = entry.size();
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        const auto writer = TempWriter(name, prefix.view());
        if (!writer) continue;
        entry.Resize(folderLength);
        entry += name;
        if (entry.ok() && !BeingWritten(*writer, entry.c_str())) ::unlink(entry.c_str());
    }
    ::closedir(dir);
}

}  // namespace

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> ReadAllText(const std::filesystem::path& path, size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Log::Warn("Cannot read {}: {}", path.string(), ErrorText(errno));
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Log::Warn("Cannot read {}: not a regular file", path.string());
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        Log::Warn("Cannot read {}: {} bytes, more than the {} allowed", path.string(), st.st_size, maxBytes);
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    text.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Warn("Cannot read {}: {}", path.string(), ErrorText(errno));
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > maxBytes) {  // grew while being read
            Log::Warn("Cannot read {}: more than the {} bytes allowed", path.string(), maxBytes);
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return text;
}

bool WriteAllText(const std::filesystem::path& path, std::string_view text) {
    const Parts parts = Split(path);
    PathText temp;
    const int fd = OpenUniqueTemp(parts, temp);
    if (fd < 0) {
        Log::Error("Cannot write {}: {}", path.string(), ErrorText(errno));
        return false;
    }
    // A replaced file keeps its permissions.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    const auto failAndClean = [&](const char* step, int err) {
        Log::Error("Cannot write {} ({}): {}", path.string(), step, ErrorText(err));
        ::unlink(temp.c_str());
        return false;
    };
    if (!WriteFully(fd, text)) {
        const int err = errno;
        ::close(fd);
        return failAndClean("write", err);
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return failAndClean("sync", err);
    }
    if (::close(fd) != 0) return failAndClean("close", errno);

    if (const auto hook = BeforeRenameHook()) hook();
    if (interruptBeforeRename.load()) {
        Log::Warn("Write of {} interrupted before the rename (test hook)", path.string());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) return failAndClean("rename", errno);

    SyncFolder(parts.folder);
    SweepTemporaries(parts);
    return true;
}

bool Delete(const std::filesystem::path& path) {
    // unlink, not remove: an empty folder of the same name must survive.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    Log::Error("Cannot delete {}: {}", path.string(), ErrorText(errno));
    return false;
}

std::string Combine(const std::filesystem::path& folder, const std::filesystem::path& name) {
    const std::string a = folder.string();
    const std::string b = name.string();
    if (b.empty()) return a;
    if (a.empty() || name.is_absolute()) return b;
    return a.back() == '/' ? a + b : a + "/" + b;
}

namespace detail {
void SetInterruptBeforeRename(bool interrupt) { interruptBeforeRename.store(interrupt); }
void SetBeforeRename(std::function<void()> hook) {
    std::lock_guard lock(beforeRenameMutex);
    BeforeRename() = std::move(hook);
}
}  // namespace detail

}  // namespace mw::Files
