/*
 * Turns plain CSV tables into encrypted copies and then removes the originals. EncryptCsvFiles
 * drives the work: it refuses folder and name settings that could put output on top of input,
 * lists the tables, and takes them one at a time through read, cell check, cipher, write,
 * read-back and deletion. A table that fails is logged and counted while the run goes on to the
 * next one. Key, IV, folders and name pattern are public members read during the run, so they must
 * be set before the call.
 */
#include "tools/csv-encryptor/CsvEncryptor.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/masterdata/CsvDecryptor.h"
#include "core/masterdata/MasterBase.h"
#include "core/masterdata/MasterTableBase.h"

namespace fs = std::filesystem;

namespace game {

namespace {

bool ReadFile(const fs::path& p, std::string* out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    *out = ss.str();
    // For an empty file the fail flag is set on ss, not on in, so the file is read as empty text
    // and not reported as an error.
    return static_cast<bool>(in) || in.eof();
}

// The text goes to a ".tmp" file beside the target and is then renamed onto it, so a write that
// breaks off halfway leaves an earlier target as it was.
bool WriteFile(const fs::path& p, const std::string& text) {
    fs::path tmp = p;
    tmp += ".tmp";
    {
        // The scope closes the stream before the rename, since some platforms do not rename an
        // open file.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        // Pushes buffered bytes out now, so that a full disk shows in the stream state tested
        // next.
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(tmp, p, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

}  // namespace

// Gives a path one comparable spelling. When links cannot be resolved it falls back to the
// absolute path with its dots folded, so callers get a path instead of an error.
fs::path CsvEncryptor::Whole(const fs::path& p) {
    std::error_code ec;
    fs::path abs = fs::absolute(p, ec);
    if (ec) abs = p;
    // Links resolved as far as the path exists; "." and ".." folded in the rest.
    fs::path canon = fs::weakly_canonical(abs, ec);
    return (ec ? abs : canon).lexically_normal();
}

// True when the components of outer are a prefix of those of inner. With outer /d/out, inner
// /d/out/a matches, while /d/output does not, because "output" and "out" are compared as whole
// names. Equal paths match too.
bool CsvEncryptor::IsSameOrInside(const fs::path& inner, const fs::path& outer) {
    fs::path a = Whole(inner);
    fs::path b = Whole(outer);
    // Compare whole components; a trailing separator gives an empty last one.
    auto ai = a.begin();
    for (auto bi = b.begin(); bi != b.end(); ++bi) {
        if (bi->empty()) continue;
        if (ai == a.end() || *ai != *bi) return false;
        ++ai;
    }
    return true;
}

std::string CsvEncryptor::CheckOutputName(const std::string& pattern) {
    fs::path p(pattern);
    if (pattern.empty()) return "is empty";
    if (p.is_absolute() || pattern.front() == '/' || pattern.front() == '\\') return "is absolute";
    // Two dots are refused anywhere in the name, so "a..b" is turned down as well.
    if (pattern.find("..") != std::string::npos) return "contains \"..\"";
    if (pattern.find_first_of("/\\") != std::string::npos) return "names a folder (a file name is expected)";
    return {};
}

void CsvEncryptor::Log(bool error, const std::string& line) const {
    if (log) {
        log(error, line);
    } else if (error) {
        spdlog::error("{}", line);
    } else {
        spdlog::info("{}", line);
    }
}

std::string CsvEncryptor::Encrypt(const std::string& plainText, const std::string& k) const {
    return CsvDecryptor::Encrypt(plainText, k, iv);
}

// The first "{}" is replaced: pattern "t_{}" with stem "stone" gives "t_stone". A pattern without
// "{}" is not used and the stem stands alone, so the tables of one folder keep distinct names.
std::string CsvEncryptor::OutputName(const std::string& stem) const {
    std::string out = outputNamePattern;
    size_t at = out.find("{}");
    if (at == std::string::npos) return stem;
    return out.replace(at, 2, stem);
}

// Cells are counted with the mastercsv parser, not by counting commas here. Text without lines
// passes.
std::string CsvEncryptor::CheckCellCounts(const std::string& plainText) {
    std::string text = mastercsv::PrepareText(plainText);
    auto lines = mastercsv::SplitLines(text);
    if (lines.empty()) return {};
    size_t columns = mastercsv::SplitHeader(lines[0]).size();
    for (size_t n = 1; n < lines.size(); ++n) {
        if (lines[n].empty()) continue;
        size_t cells = mastercsv::ParseCSVLine(lines[n]).size();
        if (cells != columns) {
            return "line " + std::to_string(n + 1) + " has " + std::to_string(cells) + " cells for " +
                   std::to_string(columns) + " columns";
        }
    }
    return {};
}

CsvEncryptor::Result CsvEncryptor::EncryptCsvFiles(const fs::path& assetFolder) {
    Result result;
    fs::path source = fs::path(sourceFolderName).is_absolute() ? fs::path(sourceFolderName) : assetFolder / sourceFolderName;
    fs::path output = fs::path(outputFolderPath).is_absolute() ? fs::path(outputFolderPath) : assetFolder / outputFolderPath;
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        Log(true, "Source folder not found: " + source.string());
        result.sourceMissing = true;
        return result;
    }
    // The sources are deleted after their output is written: an output that can land on
    // a source (or among them) would delete tables that no output holds.
    if (std::string why = CheckOutputName(outputNamePattern); !why.empty()) {
        Log(true, "Refused: output name \"" + outputNamePattern + "\" " + why);
        result.refused = true;
        return result;
    }
    if (IsSameOrInside(output, source)) {
        Log(true, "Refused: the output folder " + output.string() + " is the source folder or inside it");
        result.refused = true;
        return result;
    }
    fs::create_directories(output, ec);
    if (ec) {
        Log(true, "Output folder cannot be made: " + output.string() + " (" + ec.message() + ")");
        result.sourceMissing = true;
        return result;
    }

    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".csv") files.push_back(it->path());
    }
    // Makes the order of work and of log lines independent of the order in which the file system
    // lists its entries.
    std::sort(files.begin(), files.end());

    // Every target, lexically whole, before anything is written: no target may be a
    // source file, whatever the folders and names.
    std::vector<fs::path> sources;
    for (const fs::path& file : files) sources.push_back(Whole(file));
    // binary_search below needs this order, and resolving the paths may have changed the one that
    // files had.
    std::sort(sources.begin(), sources.end());

    for (const fs::path& file : files) {
        fs::path rel = fs::relative(file, source, ec);
        // The folder below the source is kept: a/stone.csv with pattern "{}_x" goes to a/stone_x
        // in the output folder.
        fs::path target = output / rel.parent_path() / OutputName(rel.stem().string());
        auto fail = [&](const std::string& why) {
            Log(true, "Failed: " + rel.string() + ": " + why);
            ++result.failed;
        };
        // Whole resolves links, so a subfolder of the output that links elsewhere is caught here
        // although the folder check before the loop passed.
        if (std::binary_search(sources.begin(), sources.end(), Whole(target)) ||
            !IsSameOrInside(Whole(target), Whole(output))) {
            fail("its output " + target.string() + " would replace a source or leave the output folder");
            continue;
        }
        std::string text;
        if (!ReadFile(file, &text)) {
            fail("cannot be read");
            continue;
        }
        static constexpr std::string_view kBom = "\xEF\xBB\xBF";
        // The mark is removed from text itself, so the cell check, the cipher and the read-back
        // comparison work on the same bytes.
        if (text.compare(0, kBom.size(), kBom) == 0) text.erase(0, kBom.size());
        if (std::string bad = CheckCellCounts(text); !bad.empty()) {
            fail(bad + "; not encrypted, fix the row first");
            continue;
        }
        std::string cipher;
        try {
            cipher = Encrypt(text, key);
        } catch (const std::exception& e) {
            fail(e.what());
            continue;
        }
        fs::create_directories(target.parent_path(), ec);
        if (ec || !WriteFile(target, cipher)) {
            fail("cannot write " + target.string());
            continue;
        }
        std::string written;
        bool same = false;
        // The comparison uses the bytes on disk, because the source may be deleted next. An
        // exception while decrypting counts as a mismatch.
        if (ReadFile(target, &written)) {
            try {
                same = CsvDecryptor::Decrypt(written, key, iv) == text;
            } catch (const std::exception&) {
                same = false;
            }
        }
        if (!same) {
            fail("the written file does not decrypt back to the source; source kept");
            continue;
        }
        // Two spellings can still name one file, for instance where the file system ignores case,
        // and deleting it would then remove the output too. A source that stays undeleted still
        // counts as encrypted.
        if (deleteSources && fs::equivalent(file, target, ec)) {
            Log(true, "Encrypted but not deleted (it is its own output): " + rel.string());
        } else if (deleteSources && !fs::remove(file, ec)) {
            Log(true, "Encrypted but not deleted: " + rel.string());
        }
        Log(false, "Encrypted: " + rel.string() + " -> " + target.string());
        ++result.encrypted;
    }
    Log(false, "Encryption done: " + std::to_string(result.encrypted) + " files, " + std::to_string(result.failed) +
                   " failed");
    return result;
}

}  // namespace game
