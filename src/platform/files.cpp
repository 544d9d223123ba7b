/*
 * Wraps the POSIX file calls so that failures come back as results, and builds a safe replacement
 * of a file on top of them. `ReplaceFile` writes and syncs a temporary file beside the target,
 * then renames it over the target. Changes to directory entries pass through `Refused` before and
 * `Changed` after, the two points where the process-wide hooks can make a change fail or observe
 * it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/log.h"

namespace platform {
namespace {

std::function<void(const Path&)> s_onChanged;
std::function<bool(const Path&)> s_fails;

/// Whether a test has this change fail; if so, errno says so as a disk fault would.
bool Refused(const Path& path) {
    if (!s_fails || !s_fails(path)) return false;
    errno = EIO;
    return true;
}

/// The result, after telling the listener of a change that has happened.
bool Changed(bool done, const Path& path) {
    // A failed change skips the listener, so errno still holds the cause when the caller reads it.
    if (done && s_onChanged) s_onChanged(path);
    return done;
}

// Owns one descriptor and closes it on every way out of a scope. Opening can fail, so users must
// check `m_fd` for a negative value first.
class OpenFile {
public:
    OpenFile(const Path& path, int flags, mode_t mode = 0) : m_fd(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~OpenFile() {
        if (m_fd >= 0) close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int m_fd;
};

/// 0, or the error that stopped it.
int WriteAndSync(const Path& path, std::string_view bytes, FileAccess access) {
    // A leftover from a killed write must not lend its permissions to the new file; one that cannot go is the fault.
    if (!RemoveFile(path) && errno != ENOENT) return errno;
    if (Refused(path)) return errno;
    // The mode applies only to a file that this call creates, and O_EXCL makes sure that it does
    // create one.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OWNER_ONLY ? 0600 : 0644);
    if (!Changed(file.m_fd >= 0, path)) return errno;
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the loop drops that part and goes on with the
        // rest. An interrupted write is simply tried again.
        const ssize_t written = write(file.m_fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return errno;
        if (written > 0) bytes.remove_prefix(written);
    }
    // The data must reach the disk before the caller renames the file, or a power cut could leave
    // the new name on incomplete contents.
    return fsync(file.m_fd) == 0 ? 0 : errno;
}

} // namespace

std::optional<std::string> ReadFile(const Path& path) {
    const OpenFile file(path, O_RDONLY);
    if (file.m_fd < 0) return std::nullopt;
    std::string bytes;
    std::array<char, 65536> buffer;
    // A count of 0 is the end of the file. A directory can be opened but not read, so it ends as
    // nothing here.
    while (const ssize_t count = read(file.m_fd, buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(buffer.data(), count);
    }
    return bytes;
}

bool ReplaceFile(const Path& path, std::string_view bytes, FileAccess access) {
    // The same folder means the same file system, which rename needs to swap the files in one
    // step.
    const Path temporary = Path(path) += ".tmp";
    if (const int error = WriteAndSync(temporary, bytes, access)) {
        LogWarning("cannot write {}: {}", temporary.string(), std::strerror(error));
    } else if (!MoveFile(temporary, path)) {
        LogWarning("cannot move {} to {}: {}", temporary.string(), path.filename().string(), std::strerror(errno));
    } else {
        return true;
    }
    // Either failure may leave the temporary file behind. The result is ignored, as there may be
    // nothing to remove.
    RemoveFile(temporary);
    return false;
}

bool FileExists(const Path& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool RemoveFile(const Path& path) {
    return Changed(!Refused(path) && unlink(path.c_str()) == 0, path);
}

bool MoveFile(const Path& from, const Path& to) {
    // Only the destination is put to the failure hook and reported to the listener. Rename
    // replaces an existing file there.
    return Changed(!Refused(to) && rename(from.c_str(), to.c_str()) == 0, to);
}

bool LinkFile(const Path& from, const Path& to) {
    // Unlike a rename, this fails when `to` already exists.
    return Changed(!Refused(to) && link(from.c_str(), to.c_str()) == 0, to);
}

std::optional<int64_t> LastWriteMillis(const Path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    // 5 s and 250'000'000 ns give 5250; anything finer than a millisecond is cut off.
    return int64_t{status.st_mtim.tv_sec} * 1000 + status.st_mtim.tv_nsec / 1'000'000;
}

bool SetLastWriteMillis(const Path& path, int64_t millis) {
    // 5250 splits into 5 s and 250'000'000 ns.
    const timespec time{millis / 1000, millis % 1000 * 1'000'000};
    const timespec accessAndWrite[] = {time, time};
    return utimensat(AT_FDCWD, path.c_str(), accessAndWrite, 0) == 0;
}

void OnFileChanged(std::function<void(const Path&)> listener) {
    // Replaces the previous listener; an empty one turns the reports off.
    s_onChanged = std::move(listener);
}

void FailFileChanges(std::function<bool(const Path&)> fails) {
    s_fails = std::move(fails);
}

} // namespace platform
