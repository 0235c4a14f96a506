#pragma once
// The changes that altered a settings document since it was last in step
// with its file, with the names as their callers gave them. When another
// program saved the file in between, they are made again, by the same code,
// on its newer contents (the save of platform/IniDocument). A set of a key
// set before, with no delete or erase in between, replaces that set's value
// (the earlier set placed the line: the same effect); erasing a section
// drops the earlier sets and deletes in it. However often saves fail, the
// journal holds one set per key.
//
// Each set also keeps what the file gave for its key when the file was last
// read, and how it was written: a set of a value the file already gives
// loses nothing when the file refuses it. That is the same value; for an
// integer or a flag, a value the file holds in another spelling ("00" for
// 0); for as-read writes (every write of the key one), what a read of the
// file's value with the writer's default and range gives. After a delete or
// an erase, what the file gave for a key set later is not known: such sets
// are changes.

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/IniNames.h"

namespace platform::ini {

// What the file gave for a key when it was last read: its value as a read
// gives it (unquoted, trimmed, cut), or that the key was missing.
struct FileValue {
    enum class State : uint8_t { Unknown, Missing, Present };
    State state = State::Unknown;
    std::string value;
};

// How a set was written: as text, or as an integer or a flag, whose value
// is kept. As-read writes come from a caller that knows what a read of the
// key gives: ReadInteger(def) kept within [min, max] for an integer,
// ReadBool(def) for a flag.
struct HowWritten {
    enum class Kind : uint8_t { Text, Integer, Bool };
    Kind kind = Kind::Text;
    bool asRead = false;   // def, min and max are the reader's
    int value = 0;
    int def = 0;
    int min = INT_MIN;
    int max = INT_MAX;
};

class Journal {
public:
    enum class Change : uint8_t { Set, DeleteKey, EraseSection };

    bool Empty() const { return entries_.empty(); }
    // A change that a later start would miss were it not saved: a delete, an
    // erase, or a set of a value the file as last read does not give.
    bool HoldsChange() const;
    void Clear();

    // before: what the document held for the key before this set, when no
    // change of this journal had touched it (then the file's value).
    void Set(const Name& section, const Name& key, std::string&& value, FileValue&& before, const HowWritten& how);
    void DeleteKey(const Name& section, const Name& key);
    void EraseSection(const Name& section);

    // apply(change, section, key, value) for every entry in order.
    template <class Apply>
    void Replay(const Apply& apply) const {
        for (const Entry& e : entries_) {
            const Name section = Name::FromGiven(Given(e.section), Name::SectionName);
            const Name key = Name::FromGiven(Given(e.key), Name::KeyName);
            apply(e.change, section, key, View(e.value));
        }
    }

    // The file was read again: valueOf(section, key) gives what it holds for
    // each set, taken before the journal is made again on it.
    template <class ValueOf>
    void TakeFileValues(const ValueOf& valueOf) {
        bool removed = false;
        for (Entry& e : entries_) {
            if (e.change != Change::Set) {
                removed = true;
                continue;
            }
            if (removed || e.shared) {
                e.file = {};
                continue;
            }
            const Name section = Name::FromGiven(Given(e.section), Name::SectionName);
            const Name key = Name::FromGiven(Given(e.key), Name::KeyName);
            e.file = valueOf(section, key);
        }
    }

private:
    // A name in names_: as given, then as written where that differs
    // (a name holding NUL).
    struct Names {
        uint32_t at, size;
        uint32_t writtenAt, writtenSize;
    };
    struct Entry {
        Change change;
        Names section, key;
        std::string value;
        FileValue file;
        HowWritten how;
        bool shared = false;   // an earlier set of another spelling wrote the same line
    };
    std::string names_;
    std::vector<Entry> entries_;
    bool removes_ = false;   // a delete or an erase is among the entries
    // Written section and key -> the latest set of them since the last
    // delete or erase: the sets before one are never rewritten.
    NameTable sets_;

    static uint32_t PairHash(const Name& section, const Name& key);
    View Given(const Names& n) const { return View(names_).substr(n.at, n.size); }
    View Written(const Names& n) const { return View(names_).substr(n.writtenAt, n.writtenSize); }
    Names Keep(const Name& name);
    uint32_t KeepBytes(View bytes);
    void Append(Change change, const Name& section, const Name& key, std::string&& value = {},
                FileValue&& file = {}, const HowWritten& how = {}, bool shared = false);
    static bool NoLoss(const Entry& e);
};

}  // namespace platform::ini
