#include "platform/IniJournal.h"

#include <algorithm>

namespace platform::ini {

bool Journal::HoldsChange() const {
    return !std::all_of(entries_.begin(), entries_.end(), NoLoss);
}

bool Journal::NoLoss(const Entry& e) {
    if (e.change != Change::Set || e.file.state == FileValue::State::Unknown) return false;
    const bool present = e.file.state == FileValue::State::Present;
    if (present && ReadValue(e.value) == View(e.file.value)) return true;
    if (e.how.kind == HowWritten::Kind::Text) return false;
    // What a read of the file's value gives. A missing or unreadable value
    // gives the reader's default, which only an as-read write knows.
    int read;
    if (!present || !ParseInt32(e.file.value, &read)) {
        if (!e.how.asRead) return false;
        read = e.how.def;
    }
    if (e.how.kind == HowWritten::Kind::Bool) return (read != 0) == (e.how.value != 0);
    return std::min(std::max(read, e.how.min), e.how.max) == e.how.value;
}

void Journal::Clear() {
    entries_.clear();
    names_.clear();
    sets_.Clear();
    removes_ = false;
}

void Journal::Set(const Name& section, const Name& key, std::string&& value, FileValue&& before,
                  const HowWritten& how) {
    const uint32_t hash = PairHash(section, key);
    const auto sameLine = [&](uint32_t i) {
        const Entry& e = entries_[i];
        return SameName(Written(e.section), section.view()) && SameName(Written(e.key), key.view());
    };
    const uint32_t at = sets_.FindWhere(hash, sameLine);
    bool shared = false;
    if (at != NameTable::kNone) {
        Entry& e = entries_[at];
        if (SameName(Given(e.section), section.given()) && SameName(Given(e.key), key.given())) {
            e.value = std::move(value);
            // The latest value as written; one ordinary write makes the set
            // ordinary for good.
            const bool asRead = e.how.asRead && how.asRead;
            e.how = how;
            e.how.asRead = asRead;
            return;
        }
        shared = true;
    }
    // What the document held is the file's value only while no change of
    // this journal touched the line.
    if (shared || removes_) before = {};
    Append(Change::Set, section, key, std::move(value), std::move(before), how, shared);
    sets_.InsertLastWhere(hash, static_cast<uint32_t>(entries_.size() - 1), sameLine);
}

void Journal::DeleteKey(const Name& section, const Name& key) {
    Append(Change::DeleteKey, section, key);
    sets_.Clear();
    removes_ = true;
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
    Append(Change::EraseSection, section, noKey);
    sets_.Clear();
    removes_ = true;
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

void Journal::Append(Change change, const Name& section, const Name& key, std::string&& value, FileValue&& file,
                     const HowWritten& how, bool shared) {
    const Names s = Keep(section);
    entries_.push_back({change, s, Keep(key), std::move(value), std::move(file), how, shared});
}

}  // namespace platform::ini
