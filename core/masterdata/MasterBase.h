#pragma once
// Base of every master record and the name-to-member binding of its columns.
//
// A record class lists its columns once, by name and member:
//
//   class FooData : public MasterRecord<FooData> {
//   public:
//       int Value = 0;
//       std::string Name;
//       static const ColumnSet<FooData>& Columns() {
//           static const ColumnSet<FooData> set{{"Value", &FooData::Value}, {"Name", &FooData::Name}};
//           return set;
//       }
//   };
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// A fault of the master data (a broken table is a fault of the build). Ends the load
// of the table that found it.
class MasterDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Cell parsers: decimal with an optional sign, the whole text (cells come trimmed).
// Throw MasterDataError when the text is not a number of the type (empty included).
int32_t ParseMasterInt(std::string_view text);
int64_t ParseMasterLong(std::string_view text);
float ParseMasterFloat(std::string_view text);

template <class T>
struct Column {
    using Member = std::variant<int32_t T::*, int64_t T::*, float T::*, std::string T::*>;
    const char* name;
    Member member;

    // Sets this column of the record from a cell's text.
    void Set(T& record, std::string_view value) const {
        std::visit(
            [&](auto m) {
                using V = std::remove_reference_t<decltype(record.*m)>;
                if constexpr (std::is_same_v<V, int32_t>) {
                    record.*m = ParseMasterInt(value);
                } else if constexpr (std::is_same_v<V, int64_t>) {
                    record.*m = ParseMasterLong(value);
                } else if constexpr (std::is_same_v<V, float>) {
                    record.*m = ParseMasterFloat(value);
                } else {
                    record.*m = std::string(value);
                }
            },
            member);
    }
};

template <class T>
class ColumnSet {
public:
    ColumnSet(std::initializer_list<Column<T>> cols) : cols_(cols) {}
    // Exact, case-sensitive name; nullptr when the record has no such column.
    const Column<T>* Find(std::string_view name) const {
        for (const auto& c : cols_) {
            if (name == c.name) return &c;
        }
        return nullptr;
    }
    const std::vector<Column<T>>& all() const { return cols_; }

private:
    std::vector<Column<T>> cols_;
};

class MasterBase {
public:
    virtual ~MasterBase() = default;

    // values: column name to cell text, in header order; SetField for each in order.
    void Load(const std::vector<std::pair<std::string, std::string>>& values);
    // Throws MasterDataError for a name that is no column of the record, or a cell
    // that does not parse as the column's number type.
    virtual void SetField(std::string_view name, std::string_view value) = 0;
};

// The binding of a record class T, from its Columns().
template <class T>
class MasterRecord : public MasterBase {
public:
    void SetField(std::string_view name, std::string_view value) override {
        const Column<T>* c = T::Columns().Find(name);
        if (!c) throw MasterDataError("no column named \"" + std::string(name) + "\"");
        SetColumn(*c, value);
    }

protected:
    void SetColumn(const Column<T>& c, std::string_view value) {
        try {
            c.Set(static_cast<T&>(*this), value);
        } catch (const MasterDataError& e) {
            throw MasterDataError(std::string("column ") + c.name + ": " + e.what());
        }
    }
    template <class>
    friend class MasterTableBase;
};

}  // namespace game
