#pragma once
// A master table: one decrypted CSV text read into a list of records, in file order.
// A record's position in the list is its row number (the first data line is row 0).
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/masterdata/CsvDecryptor.h"
#include "core/masterdata/MasterBase.h"
#include "core/masterdata/MasterSeams.h"

namespace game {

namespace mastercsv {

// The cells of one line: a double quote that is the first character, or not right after
// a backslash, flips the in-quotes flag (and stays in the text); a comma outside quotes
// ends a cell. Each cell is trimmed; a cell of two or more characters wrapped in double
// quotes loses them and its doubled quotes become single ones.
std::vector<std::string> ParseCSVLine(std::string_view line);

// Drops a byte-order mark, trims the whole text and removes every CR.
std::string PrepareText(std::string_view text);
// Lines of a prepared text, split at LF; the views point into it. Empty text, no lines.
std::vector<std::string_view> SplitLines(std::string_view prepared);

// The header's cells: split at every comma, no quotes, no trimming.
std::vector<std::string> SplitHeader(std::string_view header);

// White space at both ends removed (ASCII white space, no-break and ideographic spaces).
std::string_view Trim(std::string_view s);

// Logs a data line skipped for its number of cells (blank lines are skipped quietly).
void LogSkippedLine(std::string_view source, size_t lineNumber, size_t cells, size_t columns);

}  // namespace mastercsv

template <class T>
class MasterTableBase {
public:
    std::vector<T> masters;
    const std::vector<T>& All() const { return masters; }
    // The record of row n; null for a number outside the table (a number read from a save
    // or another table is checked here before it indexes masters).
    const T* Row(int n) const { return n >= 0 && static_cast<size_t>(n) < masters.size() ? &masters[static_cast<size_t>(n)] : nullptr; }

    // Reads the text resource at filePath (decrypt, split, bind) as the game does
    // (LoadTableText). Throws MasterDataError on a missing resource, bad Base64, a failed
    // decryption, or any fault LoadTableText finds; masters is then empty.
    void Load(const std::string& filePath) {
        auto text = MasterSeams::ReadTextResource(filePath);
        if (!text) throw MasterDataError(filePath + ": resource not found");
        std::string plain;
        try {
            plain = CsvDecryptor::Decrypt(*text);
        } catch (const MasterDataError& e) {
            masters.clear();
            throw MasterDataError(filePath + ": " + e.what());
        }
        LoadTableText(plain, filePath);
    }

    // The game's load of a plain table text: LoadPlainText, and then a table whose header
    // lacks a column of the record, or that gives no row at all, is a MasterDataError too
    // (every table of the game has rows; an empty one would leave later steps nothing to
    // index). Lines with the wrong number of cells are still skipped.
    void LoadTableText(std::string_view plain, std::string_view sourceName = "table") {
        std::vector<std::string> header;
        size_t lineCount = LoadText(plain, sourceName, &header);
        if (lineCount == 0) throw MasterDataError(std::string(sourceName) + ": the table text is empty");
        std::string missing;
        for (const Column<T>& c : T::Columns().all()) {
            if (std::find(header.begin(), header.end(), c.name) == header.end()) {
                missing += missing.empty() ? "" : ", ";
                missing += c.name;
            }
        }
        if (!missing.empty()) {
            masters.clear();
            throw MasterDataError(std::string(sourceName) + ": the header lacks the column(s) " + missing);
        }
        if (masters.empty()) {
            throw MasterDataError(std::string(sourceName) + ": no row was read (" + std::to_string(lineCount - 1) +
                                  " lines after the header)");
        }
    }

    // The plain CSV text of a table (for the tool's checks, tests and benchmarks).
    void LoadPlainText(std::string_view plain, std::string_view sourceName = "table") { LoadText(plain, sourceName, nullptr); }

    // One data line to a record appended to masters; skipped when its number of cells
    // differs from the header's.
    void ParseLine(std::string_view line, const std::vector<std::string>& headerElements) {
        std::vector<std::string> cells = ParseCSVLine(line);
        if (cells.size() != headerElements.size()) return;
        std::vector<std::pair<std::string, std::string>> values;
        values.reserve(cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            for (const auto& v : values) {
                if (v.first == headerElements[i]) {
                    throw MasterDataError("column \"" + headerElements[i] + "\" appears twice in the header");
                }
            }
            values.emplace_back(headerElements[i], std::move(cells[i]));
        }
        T record;
        record.Load(values);
        masters.push_back(std::move(record));
    }

    static std::vector<std::string> ParseCSVLine(std::string_view line) { return mastercsv::ParseCSVLine(line); }

private:
    // LoadPlainText; *headerOut receives the header's cells. Returns the number of lines.
    size_t LoadText(std::string_view plain, std::string_view sourceName, std::vector<std::string>* headerOut) {
        masters.clear();
        std::vector<T> rows;
        std::string text = mastercsv::PrepareText(plain);
        auto lines = mastercsv::SplitLines(text);
        if (lines.empty()) return 0;
        std::vector<std::string> header = mastercsv::SplitHeader(lines[0]);
        // Resolve the header once; a bad header is reported at the first row that uses it.
        std::vector<const Column<T>*> binding;
        std::string headerError;
        for (size_t i = 0; i < header.size(); ++i) {
            const Column<T>* c = T::Columns().Find(header[i]);
            for (size_t j = 0; j < i && headerError.empty(); ++j) {
                if (header[j] == header[i]) headerError = "column \"" + header[i] + "\" appears twice in the header";
            }
            if (!c && headerError.empty()) headerError = "no column named \"" + header[i] + "\"";
            binding.push_back(c);
        }
        rows.reserve(lines.size() - 1);
        for (size_t n = 1; n < lines.size(); ++n) {
            std::vector<std::string> cells = ParseCSVLine(lines[n]);
            if (cells.size() != header.size()) {
                if (!lines[n].empty()) mastercsv::LogSkippedLine(sourceName, n + 1, cells.size(), header.size());
                continue;
            }
            auto fail = [&](const std::string& what) {
                masters.clear();
                return MasterDataError(std::string(sourceName) + " line " + std::to_string(n + 1) + ": " + what);
            };
            if (!headerError.empty()) throw fail(headerError);
            T& record = rows.emplace_back();
            for (size_t i = 0; i < cells.size(); ++i) {
                try {
                    record.SetColumn(*binding[i], cells[i]);
                } catch (const MasterDataError& e) {
                    throw fail(e.what());
                }
            }
        }
        masters = std::move(rows);
        if (headerOut) *headerOut = std::move(header);
        return lines.size();
    }
};

}  // namespace game
