#pragma once
// The changes that altered a settings document since it was last in step
// with its file, with the names as their callers gave them. When another
// program saved the file in between, they are made again, by the same code,
// on its newer contents (the save of platform/IniDocument). A set of a key
// set before, with no delete or erase in between, replaces that set's value
// (the earlier set placed the line: the same effect); erasing a section
// drops the earlier sets and deletes in it. However often saves fail, the
// journal holds one set per key. A set marked as read stored a value that a
// read of the key already gave.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/IniNames.h"

namespace platform::ini {

class Journal {
public:
    enum class Change : uint8_t { Set, DeleteKey, EraseSection };

    bool Empty() const { return entries_.empty(); }
    // A change that a later start would miss were it not saved.
    bool HoldsChange() const;
    void Clear();

    void Set(const Name& section, const Name& key, std::string&& value, bool asRead);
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
        bool asRead = false;
    };
    std::string names_;
    std::vector<Entry> entries_;
    // Written section and key -> the latest set of them since the last
    // delete or erase: the sets before one are never rewritten.
    NameTable sets_;

    static uint32_t PairHash(const Name& section, const Name& key);
    View Given(const Names& n) const { return View(names_).substr(n.at, n.size); }
    View Written(const Names& n) const { return View(names_).substr(n.writtenAt, n.writtenSize); }
    Names Keep(const Name& name);
    uint32_t KeepBytes(View bytes);
    void Append(Change change, const Name& section, const Name& key, std::string&& value, bool asRead = false);
};

}  // namespace platform::ini
