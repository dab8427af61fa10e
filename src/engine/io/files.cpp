/*
 * Reads files whole and changes them through system calls, each named step of a change passing
 * through `Disk::Step`, which calls the hook first and turns a failure into an exception.
 * `Replace` joins the pieces: write and flush a neighbour, rename it over the target, flush the
 * folder. Descriptors close themselves on early exits.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace tavora {
namespace {

struct Descriptor {
  int number = -1;
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  bool Open(const Path& path, int flags) { return (number = open(path.c_str(), flags | O_CLOEXEC, 0600)) >= 0; }
};

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // May take fewer bytes than offered: if 4 of 10 go, the next pass offers the other 6. An
    // interrupted call is repeated.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const Path& path) {
  Descriptor file;
  if (!file.Open(path, O_RDONLY)) return std::nullopt;
  std::string bytes;
  char buffer[1 << 14];
  while (const ssize_t count = read(file.number, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(buffer, static_cast<size_t>(count));
  }
  return bytes;
}

void Disk::Step(std::string_view name, const Path& path, const std::function<bool()>& attempt) {
  if (beforeStep) beforeStep(name);
  if (attempt()) return;
  // Saved at once, because building the message could change it.
  const int error = errno;
  throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", name, path.string()));
}

void Disk::Write(const Path& path, std::string_view bytes) {
  Descriptor file;
  Step("create", path, [&] { return file.Open(path, O_WRONLY | O_CREAT | O_TRUNC); });
  Step("write", path, [&] { return WriteAll(file.number, bytes); });
  Step("flush", path, [&] { return fsync(file.number) == 0; });
  // The descriptor is given up before closing, so the destructor does not close the number again,
  // even when this fails.
  Step("close", path, [&] { return close(std::exchange(file.number, -1)) == 0; });
}

void Disk::Rename(const Path& from, const Path& to) {
  Step("rename", from, [&] { return rename(from.c_str(), to.c_str()) == 0; });
}

void Disk::Remove(const Path& path) {
  Step("remove", path, [&] { return unlink(path.c_str()) == 0 || errno == ENOENT; });
}

void Disk::SyncFolder(const Path& folder) {
  Descriptor file;
  Step("flush", folder, [&] { return file.Open(folder, O_RDONLY | O_DIRECTORY) && fsync(file.number) == 0; });
}

void Disk::Replace(const Path& path, std::string_view bytes) {
  const Path temporary = Path(path) += kTemporarySuffix;
  Write(temporary, bytes);
  Rename(temporary, path);
  // Made absolute because a bare file name has an empty parent. Without this flush, a power cut
  // could undo the rename.
  SyncFolder(std::filesystem::absolute(path).parent_path());
}

FolderLock::FolderLock(const Path& folder) {
  std::error_code ignored;  // The open below reports it.
  std::filesystem::create_directories(folder, ignored);
  Descriptor file;
  if (!file.Open(folder, O_RDONLY | O_DIRECTORY))
    throw std::system_error(errno, std::generic_category(), "cannot use the data folder " + folder.string());
  if (flock(file.number, LOCK_EX | LOCK_NB) != 0)
    throw std::runtime_error("another running copy is using the data folder " + folder.string());
  // The lock lasts as long as this descriptor is open, so it must outlive the constructor.
  descriptor = std::exchange(file.number, -1);
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace tavora
