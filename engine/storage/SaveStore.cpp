/*
 * Stores string values by key in JSON files under one root folder. A read loads the file's bytes
 * each time but reuses the cached parse while they are unchanged, and packed values are inflated
 * only when asked for. A change copies the cached maps, alters one key and rewrites the whole file
 * through a temporary file, a sync and a rename, so the old file stays whole until the new one is
 * complete. The cache entry is dropped before writing and put back only after every step
 * succeeded. Faults can be armed to make a chosen step fail or to stop right after it.
 */
#include "engine/storage/SaveStore.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/config/Settings.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

bool ValidUtf8(const std::string& s) { return json::IsValidUtf8(s); }

// The JSON value text stored for a value.
std::string Encode(const std::string& value) {
    using nlohmann::json;
    // Three forms can come out: a plain JSON string, {"gz": Base64 of gzip} or {"b64": Base64 of
    // the bytes}. JSON text must be UTF-8, so other bytes can't be stored as a plain string. If
    // compression yields nothing, the value falls through to the two uncompressed forms.
    if (value.size() >= SaveStore::kCompressAbove) {
        // A value that is compressed already (a stored field's packed cells) hardly
        // shrinks: a sample tells, so it is not squeezed a second time for nothing.
        constexpr size_t kSample = 16 * 1024;
        const size_t sample = std::min(value.size(), kSample);
        const auto zs = crypto::Gzip(reinterpret_cast<const uint8_t*>(value.data()), sample, 1);
        // The sample must shrink below 85 percent. For a full 16384 bytes the largest passing
        // result is 13926, as 1392600 < 1392640, while 13927 fails. An empty result counts as
        // worth trying, and a value that isn't UTF-8 is compressed whatever the sample says.
        const bool worthIt = zs.empty() || zs.size() * 100 < sample * 85;
        if (worthIt || !ValidUtf8(value)) {
            const auto z = crypto::Gzip(reinterpret_cast<const uint8_t*>(value.data()), value.size(), 1);
            if (!z.empty()) return json{{"gz", crypto::Base64Encode(z)}}.dump();
        }
    }
    if (!ValidUtf8(value)) return json{{"b64", crypto::Base64Encode(value)}}.dump();
    return json(value).dump();
}

bool IsPacked(const nlohmann::json& v) {
    if (!v.is_object() || v.size() != 1) return false;
    auto it = v.find("gz");
    return it != v.end() && it->is_string();
}

// A packed value unpacked, at most maxBytes of it: a stream that inflates further is
// stopped there (nullopt), so a small file cannot make the read build hundreds of MB.
std::optional<std::string> Unpack(const nlohmann::json& v, size_t maxBytes) {
    // Callers check IsPacked first: at() and get_ref() throw when "gz" is missing or isn't a
    // string.
    auto z = crypto::Base64Decode(v.at("gz").get_ref<const std::string&>());
    if (!z) return std::nullopt;
    auto raw = crypto::Gunzip(*z, maxBytes);
    if (!raw) return std::nullopt;
    return crypto::ToString(*raw);
}

// A value stored plain or as Base64 (packed values are unpacked on demand, see Unpack).
std::optional<std::string> Decode(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (!v.is_object() || v.size() != 1) return std::nullopt;
    if (auto it = v.find("b64"); it != v.end() && it->is_string()) {
        auto raw = crypto::Base64Decode(it->get_ref<const std::string&>());
        if (!raw) return std::nullopt;
        return crypto::ToString(*raw);
    }
    return std::nullopt;
}

// Only regular files count, so a folder with the name of a store file is treated as absent.
bool StatOf(const std::string& path, struct stat* st) { return ::stat(path.c_str(), st) == 0 && S_ISREG(st->st_mode); }

std::string DefaultRoot() {
    const auto& s = Settings::Get();
    if (!s.saveDir.empty()) return s.saveDir;
    // A relative XDG_DATA_HOME is ignored and HOME is tried next. With neither usable, the folder
    // is relative to the working directory.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return std::string(x) + "/velmora";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/velmora";
    return "velmora-save";
}

std::unique_ptr<SaveStore>& DefaultStore() {
    static std::unique_ptr<SaveStore> store;
    return store;
}

}  // namespace

SaveStore::SaveStore(std::string root) : root_(std::move(root)) {
    // Without this, PathOf would turn an empty root into "/name", at the top of the file system.
    if (root_.empty()) root_.push_back('.');
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) spdlog::error("save store: cannot create the folder {}: {}", root_, ec.message());
}

// Names are joined to the root as they are, so separators and ".." must be refused here. Refusing
// a leading dot also keeps callers off the temporary files of WriteFile.
bool SaveStore::IsValidName(const std::string& file) {
    if (file.empty() || file.size() > 200) return false;
    if (file.front() == '.') return false;  // ".", "..", and our hidden temporary files
    if (file.find("..") != std::string::npos) return false;
    // The unsigned type matters: with a signed char, the bytes of a non-ASCII UTF-8 name would be
    // negative and fail the c < 0x20 test.
    for (unsigned char c : file)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F || c == ':') return false;
    return true;
}

std::string SaveStore::PathOf(const std::string& file) const { return root_ + "/" + file; }

// Returns null both for a missing file and for an unreadable one; Save tells them apart with
// FileExists. The pointer leads into cache_ and holds only until that file's entry is erased or
// replaced, so writers copy the maps before calling WriteFile.
const SaveStore::Cached* SaveStore::Read(const std::string& file) const {
    struct stat st {};
    const std::string path = PathOf(file);
    if (!StatOf(path, &st)) {
        cache_.erase(file);
        return nullptr;
    }
    std::string text;
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return nullptr;
        text.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        // A read may return fewer bytes than asked for, so it repeats until the size from stat is
        // reached. If the file ends sooner, the text is cut to what arrived.
        while (got < text.size()) {
            const ssize_t r = ::read(fd, text.data() + got, text.size() - got);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            got += static_cast<size_t>(r);
        }
        ::close(fd);
        text.resize(got);
    }
    // Reading is cheap next to parsing: reuse the parse when the bytes are unchanged.
    if (auto it = cache_.find(file); it != cache_.end()) {
        if (it->second.raw == text) return &it->second;
        cache_.erase(it);
    }
    json::ParseError why = json::ParseError::None;
    auto doc = json::Parse(text, &why);
    if (doc.is_discarded() || !doc.is_object()) {
        spdlog::warn("save store: {} is not a store file ({})", file, doc.is_discarded() ? json::ToString(why) : "not an object");
        return nullptr;
    }
    Cached c;
    for (auto& [k, v] : doc.items()) {
        if (!v.is_string() && !v.is_object()) {
            spdlog::warn("save store: {} holds a value of the wrong kind", file);
            return nullptr;
        }
        // The value is as deep as the parse allowed, so writing it out again is safe.
        auto encoded = json::Dump(v);
        if (!encoded) {
            spdlog::warn("save store: {} holds a value that cannot be written again", file);
            return nullptr;
        }
        // The encoded text is kept for every key, packed or not. This lets a save carry the other
        // values over without inflating or compressing them again, and lets KeyExists answer
        // without decoding.
        c.encoded.emplace(k, std::move(*encoded));
        // A packed value waits for the read that asks for it, and that read's limit.
        if (!IsPacked(v)) c.values.emplace(k, Decode(v));
    }
    c.raw = std::move(text);
    return &cache_.insert_or_assign(file, std::move(c)).first->second;
}

// Returns true when the caller must act as if the step failed. With StopAfter it returns false and
// sets stopAfter: the caller then really does the step and quits, leaving the disk as an
// interruption at that point would.
bool SaveStore::StepFault(Step step, bool* stopAfter) {
    *stopAfter = false;
    if (!faultStep_ || *faultStep_ != step || fault_ == Fault::None) return false;
    const Fault f = fault_;
    // Disarmed before it takes effect, so a fault fires once and the next save runs normally.
    ClearFaults();
    if (f == Fault::StopAfter) {
        *stopAfter = true;
        return false;
    }
    return true;  // the step fails
}

bool SaveStore::SyncFolder() {
    bool stop = false;
    if (StepFault(Step::SyncFolder, &stop)) {
        spdlog::error("save store: syncing the folder failed (injected)");
        return false;
    }
    // On POSIX systems, syncing a file doesn't make its folder entry durable. The folder needs its
    // own fsync after a rename or an unlink.
    const int dfd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool ok = dfd >= 0 && ::fsync(dfd) == 0;
    if (dfd >= 0) ::close(dfd);
    if (!ok) spdlog::error("save store: syncing the folder failed: {}", std::strerror(errno));
    return ok && !stop;
}

// The order is what protects the data: the temporary file is written and synced before the rename
// puts it in place, and the folder is synced last. Renaming before the sync could leave an
// incomplete file under the real name after a power loss.
bool SaveStore::WriteFile(const std::string& file, std::map<std::string, std::string> encoded,
                          std::map<std::string, std::optional<std::string>> values) {
    const std::string path = PathOf(file);
    const std::string tmp = root_ + "/." + file + ".tmp";
    // Dropped first, so a failure at any later step makes the next Read parse what is really on
    // disk.
    cache_.erase(file);

    std::string text;
    // The 4 bytes are the opening brace and the closing "\n}\n". Each entry adds at most 7 bytes
    // of separators and quotes, so 16 leaves 9 for escapes in the key. It is only a reservation;
    // longer text still fits.
    size_t total = 4;
    for (auto& [k, v] : encoded) total += k.size() + v.size() + 16;
    text.reserve(total);
    text += "{";
    bool first = true;
    for (auto& [k, v] : encoded) {
        text += first ? "\n " : ",\n ";
        first = false;
        text += json::Dump(nlohmann::json(k)).value_or("\"\"");  // keys are the game's own names
        text += ": ";
        text += v;
    }
    text += "\n}\n";

    bool stop = false;
    // Closes the descriptor if one is given and always returns false. After a real or injected
    // failure it also removes the temporary file; after a requested stop it leaves that file in
    // place.
    auto fail = [&](const char* what, int fd) {
        if (fd >= 0) ::close(fd);
        if (!stop) {
            spdlog::error("save store: writing {} failed at {}: {}", file, what, stop ? "stopped" : std::strerror(errno));
            ::unlink(tmp.c_str());
        }
        return false;
    };

    // OpenTemp
    if (StepFault(Step::OpenTemp, &stop)) return fail("open (injected)", -1);
    // O_TRUNC clears whatever an interrupted earlier write left in the temporary file.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open", -1);
    if (stop) return fail("open", fd);

    // WriteTemp
    if (StepFault(Step::WriteTemp, &stop)) {
        // A failed write may leave part of the data behind.
        [[maybe_unused]] auto r = ::write(fd, text.data(), text.size() / 2);
        return fail("write (injected)", fd);
    }
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t w = ::write(fd, text.data() + done, text.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return fail("write", fd);
        done += static_cast<size_t>(w);
    }
    if (stop) return fail("write", fd);

    // SyncTemp
    if (StepFault(Step::SyncTemp, &stop)) return fail("sync (injected)", fd);
    if (::fsync(fd) != 0) return fail("sync", fd);
    // The descriptor is not closed again when close fails, hence -1: on Linux it is released even
    // then, and its number may already belong to another file.
    if (::close(fd) != 0) return fail("close", -1);
    if (stop) return false;

    // Rename
    if (StepFault(Step::Rename, &stop)) return fail("rename (injected)", -1);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("rename", -1);
    if (stop) return false;

    if (!SyncFolder()) return false;

    // Keep what was written, so the next save of another key need not parse it again.
    Cached c;
    // The text is exactly what was written, so the next Read finds equal bytes and reuses the
    // maps.
    c.raw = std::move(text);
    c.encoded = std::move(encoded);
    c.values = std::move(values);
    cache_.insert_or_assign(file, std::move(c));
    return true;
}

bool SaveStore::Save(const std::string& file, const std::string& key, const std::string& value) {
    if (!IsValidName(file)) {
        spdlog::error("save store: refused file name \"{}\"", file);
        return false;
    }
    if (value.size() > kMaxValueBytes) {
        spdlog::error("save store: value of {} bytes under {} is too large", value.size(), key);
        return false;
    }
    std::map<std::string, std::string> encoded;
    std::map<std::string, std::optional<std::string>> values;
    // Both maps are copied because WriteFile erases the cache entry they come from. A packed value
    // not yet inflated is in encoded only and is carried over in that form.
    if (const Cached* c = Read(file)) {
        encoded = c->encoded;
        values = c->values;
    } else if (FileExists(file)) {
        // Whatever it held is kept apart, never written over.
        auto aside = SetAside(file);
        spdlog::warn("save store: {} was unreadable; kept as {} and written anew", file, aside.value_or("(not moved)"));
        // If the unreadable file can't be moved away, the save fails rather than replace it.
        if (!aside) return false;
    }
    encoded.insert_or_assign(key, Encode(value));
    values.insert_or_assign(key, value);
    return WriteFile(file, std::move(encoded), std::move(values));
}

// Null means the key is absent; a pointer to an empty optional means the value is damaged or over
// the limit. Otherwise it points to the value in the cache entry, or to the shared refused object
// for a limit.
const std::optional<std::string>* SaveStore::ValueOf(const std::string& file, const Cached& c, const std::string& key,
                                                     size_t maxBytes) const {
    maxBytes = std::min(maxBytes, kMaxValueBytes);
    static const std::optional<std::string> refused;
    auto it = c.values.find(key);
    if (it == c.values.end()) {
        auto enc = c.encoded.find(key);
        // A refusal at 1000 bytes also answers a later read limited to 500 without inflating
        // again, while a read allowing 2000 tries afresh and, if that fails too, raises the mark
        // to 2000.
        if (enc == c.encoded.end()) return nullptr;
        // Refused under this limit or a lower one already: not unpacked again.
        if (auto r = c.refusedAbove.find(key); r != c.refusedAbove.end() && maxBytes <= r->second) return &refused;
        const auto stored = json::Parse(enc->second);
        auto raw = IsPacked(stored) ? Unpack(stored, maxBytes) : Decode(stored);
        if (!raw && maxBytes < kMaxValueBytes) {
            // Damaged, or longer than this read takes: a read with a higher limit may try again.
            c.refusedAbove.insert_or_assign(key, maxBytes);
            spdlog::warn("save store: the value under {} in {} is damaged or unpacks past {} bytes", key, file, maxBytes);
            return &refused;
        }
        // A failure under the full limit is final, so the empty result is cached as damage and not
        // tried again while this entry lives.
        it = c.values.emplace(key, std::move(raw)).first;
    }
    if (!it->second) {
        spdlog::warn("save store: the value under {} in {} is damaged", key, file);
        return &it->second;
    }
    // The limit also applies to values already in memory, such as plain ones or those inflated by
    // a read with a higher limit.
    if (it->second->size() > maxBytes) {
        spdlog::warn("save store: the value under {} in {} is {} bytes, more than the {} this read takes", key, file,
                     it->second->size(), maxBytes);
        return &refused;
    }
    return &it->second;
}

std::optional<std::string> SaveStore::Load(const std::string& file, const std::string& key, size_t maxBytes) const {
    if (!IsValidName(file)) return std::nullopt;
    const Cached* c = Read(file);
    if (!c) return std::nullopt;
    const auto* v = ValueOf(file, *c, key, maxBytes);
    if (!v) return std::nullopt;
    return *v;
}

bool SaveStore::KeyExists(const std::string& file, const std::string& key) const {
    if (!IsValidName(file)) return false;
    const Cached* c = Read(file);
    // Looks at the stored text only, so a key whose value is damaged still exists.
    return c && c->encoded.count(key) > 0;
}

bool SaveStore::FileExists(const std::string& file) const {
    struct stat st {};
    return IsValidName(file) && StatOf(PathOf(file), &st);
}

bool SaveStore::IsReadable(const std::string& file, size_t maxBytes) const {
    if (!IsValidName(file)) return false;
    const Cached* c = Read(file);
    if (!c) return false;
    // The limit applies to each value, not to their sum, and a file without keys is readable.
    // ValueOf may add to the entry's other maps during the loop, but it leaves encoded alone.
    for (auto& [k, v] : c->encoded) {
        const auto* value = ValueOf(file, *c, k, maxBytes);
        if (!value || !*value) return false;
    }
    return true;
}

bool SaveStore::DeleteFile(const std::string& file) {
    if (!IsValidName(file)) return false;
    cache_.erase(file);
    if (::unlink(PathOf(file).c_str()) != 0) {
        // A file that is already gone counts as deleted, and the folder isn't synced for it.
        if (errno == ENOENT) return true;
        spdlog::error("save store: deleting {} failed: {}", file, std::strerror(errno));
        return false;
    }
    return SyncFolder();
}

bool SaveStore::RenameFile(const std::string& from, const std::string& to) {
    if (!IsValidName(from) || !IsValidName(to)) {
        spdlog::error("save store: refused rename \"{}\" -> \"{}\"", from, to);
        return false;
    }
    if (!FileExists(from)) return false;
    if (from == to) return true;
    // Both entries go stale: the old name disappears, and rename replaces a file that already has
    // the new name.
    cache_.erase(from);
    cache_.erase(to);
    bool stop = false;
    if (StepFault(Step::Rename, &stop)) {
        spdlog::error("save store: renaming {} failed (injected)", from);
        return false;
    }
    if (::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) {
        spdlog::error("save store: renaming {} failed: {}", from, std::strerror(errno));
        return false;
    }
    if (stop) return false;
    return SyncFolder();
}

bool SaveStore::DeleteKey(const std::string& file, const std::string& key) {
    if (!IsValidName(file)) return false;
    const Cached* c = Read(file);
    // True means the key isn't there, which includes a missing or unreadable file; the latter is
    // left untouched.
    if (!c || c->encoded.count(key) == 0) return true;
    auto encoded = c->encoded;
    auto values = c->values;
    encoded.erase(key);
    values.erase(key);
    return WriteFile(file, std::move(encoded), std::move(values));
}

bool SaveStore::MoveAside(const std::string& file, const std::string& newName) { return RenameFile(file, newName); }

std::optional<std::string> SaveStore::SetAside(const std::string& file) {
    const std::string base = file + std::string(corruptSuffix);
    std::string aside = base;
    // Tries the plain suffix first, then the suffix followed by 1, 2 and so on, so files set aside
    // earlier are not replaced.
    for (int n = 1; FileExists(aside); ++n) aside = base + std::to_string(n);
    if (!MoveAside(file, aside)) return std::nullopt;
    return aside;
}

void SaveStore::InjectFault(Step step, Fault fault) {
    // There is one slot, so arming a second fault replaces the first.
    faultStep_ = step;
    fault_ = fault;
}

void SaveStore::ClearFaults() {
    faultStep_.reset();
    fault_ = Fault::None;
}

SaveStore& SaveStore::Default() {
    auto& s = DefaultStore();
    // The root is worked out on the first call, so settings and environment changes after that
    // have no effect on it.
    if (!s) s = std::make_unique<SaveStore>(DefaultRoot());
    return *s;
}

// Replaces the store object, so references obtained from Default() before this call must not be
// used afterwards.
void SaveStore::SetDefaultRoot(const std::string& root) { DefaultStore() = std::make_unique<SaveStore>(root); }

}  // namespace engine
