/*
 * Supplies the text steps of a table load that do not depend on the record type. PrepareText
 * cleans the whole text, SplitLines cuts it into lines, SplitHeader reads the first line and
 * ParseCSVLine the data lines. SplitLines returns views, so the prepared string must outlive them,
 * while the cells are copies of their own. Lines are cut before quotes are looked at, so a quoted
 * cell cannot span two lines.
 */
#include "core/masterdata/MasterTableBase.h"

#include <spdlog/spdlog.h>

namespace game::mastercsv {

namespace {

// Length of the white space character at the start (front) or end (!front) of s, 0 if none.
size_t SpaceAt(std::string_view s, bool front) {
    if (s.empty()) return 0;
    unsigned char c = static_cast<unsigned char>(front ? s.front() : s.back());
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return 1;
    static constexpr std::string_view kNbsp = "\xC2\xA0";
    static constexpr std::string_view kIdeographic = "\xE3\x80\x80";
    for (std::string_view w : {kNbsp, kIdeographic}) {
        // The size test comes first so that the suffix start, s.size() - w.size(), cannot wrap
        // below zero.
        if (s.size() >= w.size() && (front ? s.substr(0, w.size()) : s.substr(s.size() - w.size())) == w) {
            return w.size();
        }
    }
    return 0;
}

}  // namespace

// The result is a view into s and lives no longer than the text behind it.
std::string_view Trim(std::string_view s) {
    while (size_t n = SpaceAt(s, true)) s.remove_prefix(n);
    while (size_t n = SpaceAt(s, false)) s.remove_suffix(n);
    return s;
}

std::vector<std::string> ParseCSVLine(std::string_view line) {
    std::vector<std::string> cells;
    std::string buffer;
    bool inQuotes = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // A doubled quote flips the flag twice and so leaves it as it was, which keeps later
        // commas of the same cell inside the quotes.
        if (c == '"' && (i == 0 || line[i - 1] != '\\')) {
            inQuotes = !inQuotes;
            buffer += c;
        } else if (c == ',' && !inQuotes) {
            cells.push_back(std::move(buffer));
            // A moved-from string has no specified content, so it is cleared before the next cell.
            buffer.clear();
            inQuotes = false;
        } else {
            buffer += c;
        }
    }
    // The last cell has no comma after it: "a," gives two cells, the second empty, and an empty
    // line gives one empty cell.
    cells.push_back(std::move(buffer));

    for (std::string& cell : cells) {
        std::string_view t = Trim(cell);
        if (t.size() >= 2 && t.front() == '"' && t.back() == '"') {
            std::string_view inner = t.substr(1, t.size() - 2);
            std::string out;
            out.reserve(inner.size());
            for (size_t i = 0; i < inner.size(); ++i) {
                out += inner[i];
                // Skips the second quote of a pair: the inner text a ""b"" becomes a "b".
                if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
            }
            cell = std::move(out);
        } else if (t.size() != cell.size()) {
            // t points into cell, so the trimmed text is copied out before cell is replaced.
            cell = std::string(t);
        }
    }
    return cells;
}

std::string PrepareText(std::string_view text) {
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // Must precede Trim, which does not count the mark as white space and would stop at it.
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    text = Trim(text);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '\r') out += c;
    }
    return out;
}

std::vector<std::string_view> SplitLines(std::string_view prepared) {
    std::vector<std::string_view> lines;
    if (prepared.empty()) return lines;
    size_t start = 0;
    while (true) {
        size_t lf = prepared.find('\n', start);
        // Blank lines are kept as empty views, so an index plus one stays the line number within
        // the prepared text.
        lines.push_back(prepared.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start));
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    return lines;
}

std::vector<std::string> SplitHeader(std::string_view header) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t comma = header.find(',', start);
        // Cells stay exactly as written, so a space beside a comma becomes part of the column name
        // and the exact lookup fails.
        out.emplace_back(header.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

void LogSkippedLine(std::string_view source, size_t lineNumber, size_t cells, size_t columns) {
    spdlog::warn("{}: line {} has {} cells for {} columns; skipped", source, lineNumber, cells, columns);
}

}  // namespace game::mastercsv
