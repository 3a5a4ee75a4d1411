/*
 * Carries a map's stone grid to JSON text and back through a flat list of cell records.
 * SaveStoneData copies the live grid into stoneParentSaveDatas and ToJsonText packs that list;
 * Read parses and checks a text before replacing the list, and LoadStoneData builds a new grid
 * from it. The list runs column by column, with cell (x, y) at index x * height + y, and both
 * directions depend on that order. A field is restored whole or not at all.
 */
#include "core/save/MapSaveData.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstring>

#include "core/save/SaveJson.h"
#include "core/save/SaveLimits.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"

namespace game {
namespace {

// The cells are kept in the document as one packed text: per field of the record, a
// column of zigzag varints (positions as differences, which are mostly 0 or 1),
// gzipped and in Base64. A home map of 101 x 514 cells takes some tens of kilobytes.
constexpr int kPackVersion = 1;
// The largest grid a map may have (as its scene data allows).
constexpr size_t kMaxCells = 4'000'000;
// Eight varint columns and one column of flag bytes, so a cell takes at most 8 * 5 + 1 = 41 bytes.
constexpr size_t kColumns = 9;
// 32 bits at seven per byte need five bytes.
constexpr size_t kMaxVarint = 5;

// Zigzag varint at p (room for kMaxVarint bytes); returns the end.
inline char* PutVarint(char* p, int32_t v) {
    // Zigzag maps 0, -1, 1, -2 to 0, 1, 2, 3, so small values of either sign stay short; the shift
    // by 31 spreads the sign over all bits.
    uint32_t z = (static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31);
    // The low seven bits go first, and a set high bit says that more follow: 300 becomes 600 by
    // zigzag and is written as D8 04 in hex.
    while (z >= 0x80) {
        *p++ = static_cast<char>((z & 0x7F) | 0x80);
        z >>= 7;
    }
    *p++ = static_cast<char>(z);
    return p;
}

// Unsigned arithmetic wraps where signed subtraction could overflow, so Add restores the exact
// value that Diff was given, even at the ends of the int range.
int32_t Diff(int a, int b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int Add(int a, int32_t d) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(d)); }

// Walks over bytes it does not own, so the buffer must outlive the reader. A false result means
// the data ran out or a varint was too long, and the caller gives up the whole field.
class VarintReader {
public:
    VarintReader(const uint8_t* p, size_t n) : p_(p), end_(p + n) {}
    bool Next(int32_t& v) {
        uint32_t z = 0;
        // Allows five bytes, at shifts 0 to 28; a fifth byte that still announces another one ends
        // in failure.
        for (int shift = 0; shift < 35; shift += 7) {
            if (p_ == end_) return false;
            const uint8_t b = *p_++;
            z |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) {
                // Undoes the zigzag: the second term is 0 for even z and all ones for odd z, so z
                // = 3 gives 1 with all bits flipped, which is -2.
                v = static_cast<int32_t>((z >> 1) ^ (~(z & 1) + 1));
                return true;
            }
        }
        return false;
    }
    bool NextByte(uint8_t& b) {
        if (p_ == end_) return false;
        b = *p_++;
        return true;
    }
    bool AtEnd() const { return p_ == end_; }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

std::string Pack(const std::vector<StoneParentSaveData>& cells) {
    // Written through a pointer into a buffer of the largest size: the field has about
    // a hundred thousand cells and this runs in the frame after a save.
    std::string raw(cells.size() * ((kColumns - 1) * kMaxVarint + 1), '\0');
    char* p = raw.data();
    // Each field is written for all cells before the next one starts, which puts like values side
    // by side for the compression. Unpack must read the columns in exactly this order.
    for (const auto& c : cells) p = PutVarint(p, c.stoneIndexNum);
    for (const auto& c : cells) p = PutVarint(p, c.aliveStatusInt);
    for (const auto& c : cells) p = PutVarint(p, c.colorCount);
    for (const auto& c : cells) p = PutVarint(p, c.mySize);
    // Chosen so that a first cell at (0, 0) gives a difference of 0 in both columns.
    engine::Vector2Int prev{0, -1};
    for (const auto& c : cells) {
        p = PutVarint(p, Diff(c.myPos.x, prev.x));
        prev.x = c.myPos.x;
    }
    for (const auto& c : cells) {
        // Predicts the next cell down, so y differs by 0 within a column. At the start of a new
        // column in a map 514 high, it stores 0 - (513 + 1) = -514.
        p = PutVarint(p, Diff(c.myPos.y, prev.y + 1));
        prev.y = c.myPos.y;
    }
    // Stored relative to the cell's own position, so a stone of one cell gives 0 for both parts.
    for (const auto& c : cells) p = PutVarint(p, Diff(c.originalPos.x, c.myPos.x));
    for (const auto& c : cells) p = PutVarint(p, Diff(c.originalPos.y, c.myPos.y));
    for (const auto& c : cells) *p++ = static_cast<char>((c.isOriginal ? 1 : 0) | (c.isPutObject ? 2 : 0));
    // The buffer was sized for the worst case; this cuts it to the bytes written.
    raw.resize(static_cast<size_t>(p - raw.data()));
    const auto gz = engine::crypto::GzipRuns(reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
    return engine::crypto::Base64Encode(gz);
}

// Reverses Pack. The cells are built in a local list and out is replaced only at the end, so a
// failure partway leaves it as it was.
bool Unpack(const std::string& text, size_t count, std::vector<StoneParentSaveData>& out) {
    // Comes first because count sizes both the decompression bound and the list below.
    if (count > kMaxCells) return false;
    auto gz = engine::crypto::Base64Decode(text);
    if (!gz) return false;
    // The bound is the largest size Pack can produce for count cells, with 16 bytes to spare.
    auto raw = engine::crypto::Gunzip(*gz, count * ((kColumns - 1) * kMaxVarint + 1) + 16);
    if (!raw) return false;
    std::vector<StoneParentSaveData> cells(count);
    VarintReader r(raw->data(), raw->size());
    int32_t v = 0;
    for (auto& c : cells) {
        if (!r.Next(v)) return false;
        c.stoneIndexNum = v;
    }
    for (auto& c : cells) {
        if (!r.Next(v)) return false;
        c.aliveStatusInt = v;
    }
    for (auto& c : cells) {
        if (!r.Next(v)) return false;
        c.colorCount = v;
    }
    for (auto& c : cells) {
        if (!r.Next(v)) return false;
        c.mySize = v;
    }
    engine::Vector2Int prev{0, -1};
    for (auto& c : cells) {
        if (!r.Next(v)) return false;
        c.myPos.x = prev.x = Add(prev.x, v);
    }
    for (auto& c : cells) {
        if (!r.Next(v)) return false;
        // Mirrors the prediction in Pack: the previous y plus one, then the stored difference.
        c.myPos.y = prev.y = Add(Add(prev.y, 1), v);
    }
    for (auto& c : cells) {
        if (!r.Next(v)) return false;
        // Needs myPos, so the position columns have to be decoded before the origins.
        c.originalPos.x = Add(c.myPos.x, v);
    }
    for (auto& c : cells) {
        if (!r.Next(v)) return false;
        c.originalPos.y = Add(c.myPos.y, v);
    }
    for (auto& c : cells) {
        uint8_t f = 0;
        // Only two flag bits exist, so a byte above 3 cannot come from Pack.
        if (!r.NextByte(f) || f > 3) return false;
        c.isOriginal = (f & 1) != 0;
        c.isPutObject = (f & 2) != 0;
    }
    // Bytes left over mean that the count and the packed text disagree.
    if (!r.AtEnd()) return false;
    out = std::move(cells);
    return true;
}

bool InGrid(engine::Vector2Int p, int wid, int hei) { return p.x >= 0 && p.y >= 0 && p.x < wid && p.y < hei; }

// Why a stored field cannot be restored on a grid of wid x hei, or empty when it can.
std::string FitProblem(const std::vector<StoneParentSaveData>& cells, int wid, int hei, StoneRowLimits limits) {
    auto rowOk = [&](const StoneParentSaveData& c) {
        if (c.stoneIndexNum == -1) return true;
        if (c.stoneIndexNum < 0) return false;
        // A put object takes its row from the sozai table, any other cell from the stone table. A
        // negative limit turns the upper bound off; with 100 rows, 99 passes and 100 does not.
        const int rows = c.isPutObject ? limits.sozaiRows : limits.stoneRows;
        return rows < 0 || c.stoneIndexNum < rows;
    };
    for (int x = 0; x < wid; ++x) {
        for (int y = 0; y < hei; ++y) {
            const auto& c = cells[static_cast<size_t>(x) * hei + y];
            auto at = [x, y] {
                std::string s = "cell (";
                s.append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
                return s;
            };
            if (!(c.myPos == engine::Vector2Int(x, y))) return at() + " is stored for another position";
            if (c.aliveStatusInt < 0 || c.aliveStatusInt > 3) return at() + " has an unknown state";
            if (c.colorCount < 0 || c.colorCount > 2) return at() + " has an unknown light level";
            if (!rowOk(c)) return at() + " names a row outside its table";
            if (!InGrid(c.originalPos, wid, hei)) return at() + " has its origin outside the grid";
            const bool origin = c.myPos == c.originalPos;
            if (origin != c.isOriginal) return at() + " disagrees on being an origin";
            if (origin) {
                // Compares with the room left instead of adding to x or y, so a huge stored size
                // cannot overflow. At x = 8 in a map 10 wide, the size may be 2 at most.
                if (c.mySize < 1 || c.mySize > wid - x || c.mySize > hei - y) return at() + " holds a stone that does not fit";
                continue;
            }
            // The index is in range because originalPos passed the grid test above.
            const auto& o = cells[static_cast<size_t>(c.originalPos.x) * hei + c.originalPos.y];
            if (!o.isOriginal || !(o.myPos == o.originalPos)) return at() + " points at a cell that is no origin";
            // The lower bounds are tested first: once they hold, the origin came earlier in this
            // loop and its size was checked, so the sums cannot overflow. An origin at (4, 4) with
            // size 2 covers 4 and 5 on each axis, and x = 6 fails.
            if (x < c.originalPos.x || y < c.originalPos.y || x >= c.originalPos.x + o.mySize ||
                y >= c.originalPos.y + o.mySize) {
                return at() + " lies outside the stone it points at";
            }
        }
    }
    return {};
}

}  // namespace

void MapSaveData::SaveStoneData(const StoneGridView& stoneParents) {
    // An empty view leaves the field stored before untouched.
    if (stoneParents.empty()) return;
    const int w = stoneParents.width();
    const int h = stoneParents.height();
    std::vector<StoneParentSaveData> out(static_cast<size_t>(w) * h);
    auto fill = [](StoneParentSaveData& d, const StoneCell& c) {
        d.stoneIndexNum = c.stoneIndexNum;
        d.aliveStatusInt = c.aliveStatusInt;
        d.mySize = c.mySize;
        d.isOriginal = c.isOriginal;
        d.myPos = c.myPos;
        d.originalPos = c.originalPos;
        d.isPutObject = c.isPutObject;
        // The light level belongs to the origin cell; the other cells of a stone store 0.
        d.colorCount = (c.isOriginal && c.hasStoneStatus) ? c.colorCount : 0;
    };
    // A view backed by a whole grid is copied straight through by index, which relies on its cells
    // having the same column order as the loop in the other branch.
    if (const StoneGrid* g = stoneParents.grid()) {
        const auto& cells = g->cells();
        for (size_t i = 0; i < out.size(); ++i) fill(out[i], cells[i]);
    } else {
        StoneCell c;
        size_t i = 0;
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y, ++i) {
                // A cell that was never filled is stored as an empty cell of its own.
                if (!stoneParents.Read(x, y, c)) c = StoneCell::Make({x, y}, {x, y}, 1, -1, false);
                fill(out[i], c);
            }
        }
    }
    // The list and its dimensions change together, since ToJsonText compares them.
    stoneParentSaveDatas = std::move(out);
    gridWidth_ = w;
    gridHeight_ = h;
}

StoneRowLimits MapSaveData::LoadedRowLimits() {
    StoneRowLimits limits;
    limits.stoneRows = savelimits::StoneRows();
    limits.sozaiRows = savelimits::SozaiRows();
    return limits;
}

std::optional<StoneGrid> MapSaveData::LoadStoneData(int wid, int hei) const {
    return LoadStoneData(wid, hei, LoadedRowLimits());
}

std::string MapSaveData::CheckFits(int wid, int hei, StoneRowLimits limits) const {
    if (wid <= 0 || hei <= 0) return "the map has no cells";
    // FitProblem indexes by position, so the count has to match before it runs.
    if (stoneParentSaveDatas.size() != static_cast<size_t>(wid) * static_cast<size_t>(hei)) {
        return "the field holds " + std::to_string(stoneParentSaveDatas.size()) + " cells, the map needs " +
               std::to_string(wid) + " x " + std::to_string(hei);
    }
    return FitProblem(stoneParentSaveDatas, wid, hei, limits);
}

std::optional<StoneGrid> MapSaveData::LoadStoneData(int wid, int hei, StoneRowLimits limits) const {
    // Having nothing stored is an ordinary case and is not logged, unlike the two mismatches
    // below; all three return nullopt.
    if (stoneParentSaveDatas.empty() || wid <= 0 || hei <= 0) return std::nullopt;
    if (stoneParentSaveDatas.size() != static_cast<size_t>(wid) * static_cast<size_t>(hei)) {
        spdlog::warn("map save: the stored field holds {} cells, the map needs {} x {}; generated anew",
                     stoneParentSaveDatas.size(), wid, hei);
        return std::nullopt;
    }
    if (std::string why = FitProblem(stoneParentSaveDatas, wid, hei, limits); !why.empty()) {
        spdlog::error("map save: the stored field does not fit the map ({}); generated anew", why);
        return std::nullopt;
    }
    StoneGrid grid(wid, hei);
    auto& cells = grid.cells();
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& d = stoneParentSaveDatas[i];
        StoneCell c = StoneCell::Make(d.myPos, d.originalPos, d.mySize, d.stoneIndexNum, d.isPutObject);
        // Make takes no state or light level, so these are set on its result; the light level also
        // depends on the hasStoneStatus found there.
        c.aliveStatusInt = d.aliveStatusInt;
        if (d.isOriginal && c.hasStoneStatus) c.colorCount = d.colorCount;
        c.isOriginal = d.isOriginal;
        cells[i] = c;
    }
    return grid;
}

std::string MapSaveData::ToJsonText() const {
    SaveJsonValue j = SaveJsonValue::object();
    SaveJsonValue packed = SaveJsonValue::object();
    packed["packVersion"] = kPackVersion;
    packed["count"] = stoneParentSaveDatas.size();
    // The dimensions are written only when they match the list, because Read refuses a file where
    // they disagree. They are left out after a read of the older array form, which sets them to 0,
    // and after a failed read has emptied the list.
    if (gridWidth_ > 0 && static_cast<size_t>(gridWidth_) * static_cast<size_t>(gridHeight_) == stoneParentSaveDatas.size()) {
        packed["width"] = gridWidth_;
        packed["height"] = gridHeight_;
    }
    packed["cells"] = Pack(stoneParentSaveDatas);
    j["stoneParentSaveDatas"] = std::move(packed);
    j["bossSetPosList"] = bossSetPosList;
    // A failed dump yields an empty string, so callers can tell it from a document.
    return engine::json::Dump(j).value_or(std::string());
}

bool MapSaveData::ReadJsonText(const std::string& text) {
    // Zero dimensions mean that no map is given: the form of the text is checked, but not the fit,
    // which LoadStoneData tests later.
    return Read(text, 0, 0, StoneRowLimits{-1, -1}) == ReadResult::Ok;
}

// Parses a stored field and, when both dimensions are positive, also requires it to fit that map.
// Damaged and OtherSize both empty the cell list; Ok after reading cells replaces the list and its
// dimensions together.
MapSaveData::ReadResult MapSaveData::Read(const std::string& text, int wid, int hei, StoneRowLimits limits) {
    const bool sized = wid > 0 && hei > 0;
    const size_t want = sized ? static_cast<size_t>(wid) * static_cast<size_t>(hei) : 0;
    auto damaged = [this](const std::string& why) {
        spdlog::error("map save: the stored field is damaged ({})", why);
        stoneParentSaveDatas.clear();
        return ReadResult::Damaged;
    };
    auto otherSize = [this](size_t have, int w, int h) {
        spdlog::warn("map save: the stored field holds {} cells, the map needs {} x {}; generated anew", have, w, h);
        stoneParentSaveDatas.clear();
        return ReadResult::OtherSize;
    };
    engine::json::ParseError err = engine::json::ParseError::None;
    SaveJsonValue j = engine::json::ParseOrdered(text, &err);
    if (j.is_discarded()) return damaged(std::string("the text is ") + engine::json::ToString(err));
    if (!j.is_object()) return damaged("not a JSON object");
    // Read ahead of the cells, so the boss positions are taken over even when the cells are then
    // refused.
    if (auto it = j.find("bossSetPosList"); it != j.end()) ReadCellList(*it, bossSetPosList);
    auto it = j.find("stoneParentSaveDatas");
    if (it == j.end() || it->is_null()) {
        // No cells: the record keeps its own (a fresh record has none).
        return sized ? otherSize(0, wid, hei) : ReadResult::Ok;
    }
    std::vector<StoneParentSaveData> cells;
    int declaredW = 0, declaredH = 0;
    if (it->is_array()) {
        // The record form of older files: the parse has built its records already, in
        // proportion to the file's size.
        if (sized && it->size() != want) return otherSize(it->size(), wid, hei);
        // Still needed when no map is given, as the comparison above is skipped then.
        if (it->size() > kMaxCells) return damaged("more cells than any map has");
        cells.reserve(it->size());
        for (const auto& e : *it) {
            StoneParentSaveData d;
            from_json(e, d);
            cells.push_back(d);
        }
    } else if (it->is_object()) {
        const auto version = it->find("packVersion");
        const auto count = it->find("count");
        const auto packed = it->find("cells");
        // Each lookup is compared with end before it is dereferenced, so the order of these tests
        // matters.
        if (version == it->end() || !version->is_number_integer() || version->get<int64_t>() != kPackVersion ||
            count == it->end() || !count->is_number_unsigned() || packed == it->end() || !packed->is_string()) {
            return damaged("the packed cells lack their version, count or text");
        }
        const uint64_t n = count->get<uint64_t>();
        if (n > kMaxCells) return damaged("more cells than any map has");
        // The declared grid, when the file gives one, must agree with its count.
        const auto dw = it->find("width");
        const auto dh = it->find("height");
        if (dw != it->end() || dh != it->end()) {
            // Both sides are held to 4,000,000 before they are multiplied, so the product stays
            // within 64 bits.
            if (dw == it->end() || dh == it->end() || !dw->is_number_unsigned() || !dh->is_number_unsigned() ||
                dw->get<uint64_t>() > kMaxCells || dh->get<uint64_t>() > kMaxCells ||
                dw->get<uint64_t>() * dh->get<uint64_t>() != n) {
                return damaged("the declared width and height do not match the cell count");
            }
            declaredW = static_cast<int>(dw->get<uint64_t>());
            declaredH = static_cast<int>(dh->get<uint64_t>());
        }
        // Checked before the cells are unpacked: a damaged count allocates nothing.
        if (sized && (n != want || (declaredW > 0 && (declaredW != wid || declaredH != hei)))) {
            return otherSize(static_cast<size_t>(n), wid, hei);
        }
        if (!Unpack(packed->get_ref<const std::string&>(), static_cast<size_t>(n), cells)) {
            return damaged("the packed cells do not unpack");
        }
    } else {
        return damaged("stoneParentSaveDatas has an unknown form");
    }
    // Without a given map, the declared dimensions are kept, or 0 when the file has none.
    if (sized) {
        if (std::string why = FitProblem(cells, wid, hei, limits); !why.empty()) return damaged(why);
        declaredW = wid;
        declaredH = hei;
    }
    // Reached only after the checks above have passed, so a refused text never leaves a half-read
    // list behind.
    stoneParentSaveDatas = std::move(cells);
    gridWidth_ = declaredW;
    gridHeight_ = declaredH;
    return ReadResult::Ok;
}

}  // namespace game
