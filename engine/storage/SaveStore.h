#pragma once
// The key-value save-file store: each store file holds texts under keys. Writes go to a
// temporary file that is flushed and renamed over the old one, so a kill at any instant
// leaves the old or the new file whole.
#include <functional>
#include <optional>
#include <string>

namespace engine {

class SaveStore {
public:
    // Steps of a write, for fault injection.
    enum class Step { OpenTemp, WriteTemp, SyncTemp, Rename, SyncFolder };
    enum class Fault { None, Fail, StopAfter };  // Fail: the step fails; StopAfter: the "process dies" after it

    // root: the folder holding the files (created when missing).
    explicit SaveStore(std::string root);

    const std::string& root() const { return root_; }

    // Names are plain file names: no path separators, no "..", not empty.
    static bool IsValidName(const std::string& file);

    bool Save(const std::string& file, const std::string& key, const std::string& value);
    std::optional<std::string> Load(const std::string& file, const std::string& key) const;
    bool KeyExists(const std::string& file, const std::string& key) const;
    bool FileExists(const std::string& file) const;
    bool DeleteFile(const std::string& file);
    // Replaces `to` when it exists.
    bool RenameFile(const std::string& from, const std::string& to);
    bool DeleteKey(const std::string& file, const std::string& key);
    // The whole file could be read and parsed (false for a missing or corrupt file).
    bool IsReadable(const std::string& file) const;
    // Moves a file aside under a new name (for a corrupt save); true when done.
    bool MoveAside(const std::string& file, const std::string& newName);

    // Tests: the next write meets this fault at this step.
    void InjectFault(Step step, Fault fault);
    void ClearFaults();

    // The process-wide store the game uses (root from the settings).
    static SaveStore& Default();
    static void SetDefaultRoot(const std::string& root);

private:
    std::string root_;
    std::optional<Step> faultStep_;
    Fault fault_ = Fault::None;
};

}  // namespace engine
