#include "platform/IniJournal.h"

#include <algorithm>

namespace platform::ini {

bool Journal::HoldsChange() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.asRead; });
}

void Journal::Clear() {
    entries_.clear();
    names_.clear();
    sets_.Clear();
}

void Journal::Set(const Name& section, const Name& key, std::string&& value, bool asRead) {
    const uint32_t hash = PairHash(section, key);
    const auto sameLine = [&](uint32_t i) {
        const Entry& e = entries_[i];
        return SameName(Written(e.section), section.view()) && SameName(Written(e.key), key.view());
    };
    const uint32_t at = sets_.FindWhere(hash, sameLine);
    if (at != NameTable::kNone) {
        Entry& e = entries_[at];
        if (SameName(Given(e.section), section.given()) && SameName(Given(e.key), key.given())) {
            e.value = std::move(value);
            e.asRead = asRead;
            return;
        }
    }
    Append(Change::Set, section, key, std::move(value), asRead);
    sets_.InsertLastWhere(hash, static_cast<uint32_t>(entries_.size() - 1), sameLine);
}

void Journal::DeleteKey(const Name& section, const Name& key) {
    Append(Change::DeleteKey, section, key, {});
    sets_.Clear();
}

void Journal::EraseSection(const Name& section) {
    // An earlier erase of a name holding NUL may have found another
    // section than this one will (the name as given, then without NUL).
    std::erase_if(entries_, [&](const Entry& e) {
        return SameName(Given(e.section), section.given()) &&
               (e.change != Change::EraseSection || !section.HasNul());
    });
    std::string kept;
    for (Entry& e : entries_)
        for (Names* n : {&e.section, &e.key}) {
            const bool apart = n->writtenAt != n->at;
            const auto at = static_cast<uint32_t>(kept.size());
            kept.append(names_, n->at, n->size);
            if (apart) kept.append(names_, n->writtenAt, n->writtenSize);
            n->writtenAt = apart ? at + n->size : at;
            n->at = at;
        }
    names_ = std::move(kept);
    const Name noKey(u"", Name::KeyName);
    Append(Change::EraseSection, section, noKey, {});
    sets_.Clear();
}

uint32_t Journal::PairHash(const Name& section, const Name& key) {
    return static_cast<uint32_t>(Mix(quint64(section.hash()) << 32 | key.hash()));
}

Journal::Names Journal::Keep(const Name& name) {
    const uint32_t at = KeepBytes(name.given());
    return {at, static_cast<uint32_t>(name.given().size()), name.HasNul() ? KeepBytes(name.view()) : at,
            static_cast<uint32_t>(name.view().size())};
}

uint32_t Journal::KeepBytes(View bytes) {
    const size_t at = names_.size();
    names_.resize(at + bytes.size());
    if (!bytes.empty()) std::memcpy(names_.data() + at, bytes.data(), bytes.size());
    return static_cast<uint32_t>(at);
}

void Journal::Append(Change change, const Name& section, const Name& key, std::string&& value, bool asRead) {
    const Names s = Keep(section);
    entries_.push_back({change, s, Keep(key), std::move(value), asRead});
}

}  // namespace platform::ini
