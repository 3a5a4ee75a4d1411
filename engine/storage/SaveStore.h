#pragma once
// The key-value save-file store: each store file holds texts under keys. Writes go to a
// temporary file that is flushed and renamed over the old one, so a kill at any instant
// leaves the old or the new file whole.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SaveStore {
public:
    // Steps of a write, for fault injection.
    enum class Step {
        OpenTemp,
        WriteTemp,
        SyncTemp,
        Rename,
        SyncFolder
    };
    enum class Fault {
        None,
        Fail,
        StopAfter
    };  // Fail: the step fails; StopAfter: the "process dies" after it

    // root: the folder holding the files (created when missing).
    explicit SaveStore(std::string root);

    const std::string& root() const { return root_; }

    // Names are plain file names: no path separators, no "..", not empty.
    static bool IsValidName(const std::string& file);

    // On disk each file is a JSON object of key -> value: a plain string, {"gz": Base64 of
    // gzip} for values of kCompressAbove bytes or more, or {"b64": ...} for text that is
    // not valid UTF-8. Temporary files are hidden (".NAME.tmp") and never read.
    static constexpr size_t kCompressAbove = 8 * 1024;
    static constexpr size_t kMaxValueBytes = 256u * 1024 * 1024;

    // False for a bad name or a failed write (the old file then stays as it was). A file
    // that exists but cannot be read is set aside (SetAside) and written anew.
    bool Save(const std::string& file, const std::string& key, const std::string& value);
    // maxBytes: the longest value this read takes. A packed value is unpacked when first
    // asked for and stopped at the limit, so one that would inflate further costs no more
    // than the limit; it and any longer value read as none (logged), like a damaged one.
    std::optional<std::string> Load(const std::string& file, const std::string& key,
                                    size_t maxBytes = kMaxValueBytes) const;
    bool KeyExists(const std::string& file, const std::string& key) const;
    bool FileExists(const std::string& file) const;
    // True when the file no longer exists afterwards (also when it never did).
    bool DeleteFile(const std::string& file);
    // Replaces `to` when it exists. False when `from` is missing or the rename failed.
    bool RenameFile(const std::string& from, const std::string& to);
    // True when the key is not in the file afterwards (rewritten only when it was there).
    bool DeleteKey(const std::string& file, const std::string& key);
    // The whole file could be read and parsed, and each value is whole and at most
    // maxBytes long (false for a missing or corrupt file).
    bool IsReadable(const std::string& file, size_t maxBytes = kMaxValueBytes) const;
    // Moves a file aside under a new name (for a corrupt save); true when done.
    bool MoveAside(const std::string& file, const std::string& newName);
    // Moves a damaged file aside as "<file>.corrupt" ("<file>.corrupt1", ... when that name
    // is taken), so nothing writes over it; the name used, or none when the move failed.
    static constexpr std::string_view corruptSuffix = ".corrupt";
    std::optional<std::string> SetAside(const std::string& file);

    // Tests: the next operation that reaches this step meets the fault (Save and DeleteKey
    // pass every step; RenameFile and MoveAside pass Rename and SyncFolder; DeleteFile
    // passes SyncFolder). The fault is used up when met.
    void InjectFault(Step step, Fault fault);
    void ClearFaults();

    // The process-wide store the game uses (root from the settings).
    static SaveStore& Default();
    static void SetDefaultRoot(const std::string& root);

private:
    struct Cached {
        std::string raw;                             // the file's bytes when parsed or written
        std::map<std::string, std::string> encoded;  // key -> its JSON value text
        // key -> the value itself, decoded once (none when the value is damaged); a
        // packed value only once a read asked for it
        mutable std::map<std::string, std::optional<std::string>> values;
        // key -> the highest limit under which a packed value was refused
        mutable std::map<std::string, size_t> refusedAbove;
    };
    const std::optional<std::string>* ValueOf(const std::string& file, const Cached& c, const std::string& key,
                                              size_t maxBytes) const;
    std::string PathOf(const std::string& file) const;
    const Cached* Read(const std::string& file) const;
    bool WriteFile(const std::string& file, std::map<std::string, std::string> encoded,
                   std::map<std::string, std::optional<std::string>> values);
    bool StepFault(Step step, bool* stopAfter);
    bool SyncFolder();

    mutable std::map<std::string, Cached> cache_;
    std::string root_;
    std::optional<Step> faultStep_;
    Fault fault_ = Fault::None;
};

}  // namespace engine
