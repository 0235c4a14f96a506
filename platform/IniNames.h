#pragma once
// The names in a settings file: its lines parsed into sections and keys,
// names compared and hashed without regard to ASCII case, a name as a
// caller gives it, and the table that finds a name's line. Every line read
// and every lookup goes through here, so most of it is inline.

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <QtGlobal>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextEncoding.h"

namespace platform::ini {

using View = std::string_view;

// A read gives at most this many bytes of a value.
constexpr size_t kMaxValueBytes = 2047;

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

inline View Trimmed(View s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

inline View Unquoted(View v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// At most max bytes of UTF-8, cut on a character boundary.
inline View CutUtf8(View v, size_t max) {
    if (v.size() <= max) return v;
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(v[n]) & 0xC0) == 0x80) --n;
    return v.substr(0, n);
}

// A value as a read gives it: blanks and one pair of matching quotes
// dropped, at most kMaxValueBytes.
inline View ReadValue(View v) { return CutUtf8(Unquoted(Trimmed(v)), kMaxValueBytes); }

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    View name;
    View value;   // blanks dropped, quotes kept
};

inline ParsedLine ParseLine(View line) {
    View t = Trimmed(line);
    if (t.empty() || t.front() == ';') return {};
    if (t.front() == '[') {
        View rest = t.substr(1);
        const size_t close = rest.find(']');
        return {LineKind::Section, Trimmed(close == View::npos ? rest : rest.substr(0, close)), {}};
    }
    const size_t eq = t.find('=');
    if (eq == View::npos) return {};
    return {LineKind::Key, Trimmed(t.substr(0, eq)), Trimmed(t.substr(eq + 1))};
}

// Names compare without regard to ASCII case only; in UTF-8 an ASCII byte is
// always an ASCII character, so bytes compare as well as characters.
inline unsigned char Folded(char c) {
    const auto u = static_cast<unsigned char>(c);
    return static_cast<unsigned>(u - 'A') < 26u ? u + 32 : u;
}

// Eight bytes at once with ASCII capitals made small.
inline quint64 FoldedWord(quint64 w) {
    constexpr quint64 kHigh = 0x8080808080808080ull;
    const quint64 low = w & ~kHigh;                          // no carry between bytes below
    const quint64 atLeastA = low + 0x3F3F3F3F3F3F3F3Full;    // bit 7 set where the byte is >= 'A'
    const quint64 aboveZ = low + 0x2525252525252525ull;      // bit 7 set where the byte is > 'Z'
    const quint64 capitals = atLeastA & ~aboveZ & ~w & kHigh;
    return w | (capitals >> 2);
}

inline quint64 Mix(quint64 h) {
    const unsigned __int128 r = static_cast<unsigned __int128>(h) * 0x9E3779B97F4A7C15ull;
    return static_cast<quint64>(r) ^ static_cast<quint64>(r >> 64);
}

inline uint32_t NameHash(View s) {
    quint64 h = Mix(s.size() + 0x2D358DCCAA6C78A5ull);
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        quint64 w;
        std::memcpy(&w, s.data() + i, 8);
        h = Mix(h ^ FoldedWord(w));
    }
    if (i < s.size()) {
        quint64 w = 0;
        std::memcpy(&w, s.data() + i, s.size() - i);
        h = Mix(h ^ FoldedWord(w));
    }
    return static_cast<uint32_t>(h ^ (h >> 32));
}

inline bool SameName(View a, View b) {
    if (a.size() != b.size()) return false;
    if (std::memcmp(a.data(), b.data(), a.size()) == 0) return true;
    for (size_t i = 0; i < a.size(); ++i)
        if (Folded(a[i]) != Folded(b[i])) return false;
    return true;
}

// A section or key name from a caller. It finds the lines of the name as
// given, NUL included, so that every name the file lists is found; else,
// for a name holding NUL, those of the name without it. A line it adds has
// the name as it may stand in the file: no line breaks or NUL, no ']' in a
// section name, no '=' in a key, and a key that cannot be taken for a
// section line or a comment. Held as UTF-8, on the stack for any ordinary
// length.
class Name {
public:
    enum Kind { SectionName, KeyName };

    Name(QStringView s, Kind kind) {
        const char32_t dropped = kind == SectionName ? U']' : U'=';
        AppendUtf8(buf_, s, [dropped](char32_t c) { return c == U'\r' || c == U'\n' || c == dropped; });
        Init(kind);
    }
    // The name whose given() was `given`: it finds and adds the same lines.
    static Name FromGiven(View given, Kind kind) { return Name(given, kind); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    // The name a new line gets.
    View view() const { return written_.name; }
    uint32_t hash() const { return written_.hash; }
    // The name as given; when it holds NUL, view() is the one to look up next.
    View given() const { return given_.name; }
    uint32_t givenHash() const { return given_.hash; }
    bool HasNul() const { return hasNul_; }

private:
    Name(View utf8, Kind kind) {
        buf_.append(utf8.data(), static_cast<qsizetype>(utf8.size()));
        Init(kind);
    }

    void Init(Kind kind) {
        const View all(buf_.data(), static_cast<size_t>(buf_.size()));
        given_ = Form::Of(all, kind);
        hasNul_ = all.find('\0') != View::npos;
        if (!hasNul_) {
            written_ = given_;
            return;
        }
        for (char c : all)
            if (c) withoutNul_.push_back(c);
        written_ = Form::Of(View(withoutNul_.data(), static_cast<size_t>(withoutNul_.size())), kind);
    }

    struct Form {
        View name;
        uint32_t hash = 0;
        static Form Of(View v, Kind kind) {
            v = Trimmed(v);
            if (kind == KeyName)
                while (!v.empty() && (v.front() == '[' || v.front() == ';')) v = Trimmed(v.substr(1));
            return {v, NameHash(v)};
        }
    };
    QVarLengthArray<char, 256> buf_;
    QVarLengthArray<char, 16> withoutNul_;
    Form given_, written_;
    bool hasNul_ = false;
};

// Open addressing over entry numbers; the names stay in the lines, and
// nameOf(entry) gives them back, so a lookup allocates nothing.
class NameTable {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    template <class NameOf>
    uint32_t Find(View name, uint32_t hash, const NameOf& nameOf) const {
        return FindWhere(hash, [&](uint32_t entry) { return SameName(nameOf(entry), name); });
    }

    // The entry of that hash that matches(entry) takes for the one looked for.
    template <class Matches>
    uint32_t FindWhere(uint32_t hash, const Matches& matches) const {
        if (slots_.empty()) return kNone;
        for (size_t i = Home(hash);; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.entry == kNone) return kNone;
            if (s.hash == hash && matches(s.entry)) return s.entry;
        }
    }

    // The name as given, else the name without its NULs.
    template <class NameOf>
    uint32_t Find(const Name& name, const NameOf& nameOf) const {
        const uint32_t at = Find(name.given(), name.givenHash(), nameOf);
        return at != kNone || !name.HasNul() ? at : Find(name.view(), name.hash(), nameOf);
    }

    // The first of duplicate names is the one that counts.
    template <class NameOf>
    void InsertFirst(View name, uint32_t hash, uint32_t entry, const NameOf& nameOf) {
        Insert(hash, entry, [&](uint32_t other) { return SameName(nameOf(other), name); }, false);
    }
    // The last of the entries that matches(other) takes for the same counts.
    template <class Matches>
    void InsertLastWhere(uint32_t hash, uint32_t entry, const Matches& matches) {
        Insert(hash, entry, matches, true);
    }

    void Clear() {
        if (used_ == 0) return;
        std::fill(slots_.begin(), slots_.end(), Slot{});
        used_ = 0;
    }

    // Loads the home slot of a name about to be inserted.
    void Prefetch(uint32_t hash) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[Home(hash)]);
    }

    // Room for count names without growing.
    void Reserve(size_t count) {
        size_t capacity = 16;
        while (count * 10 > capacity * 7) capacity *= 2;
        if (capacity > slots_.size()) Resize(capacity);
    }

private:
    struct Slot {
        uint32_t hash = 0;
        uint32_t entry = kNone;
    };
    std::vector<Slot> slots_;
    size_t used_ = 0;
    size_t mask_ = 0;
    int shift_ = 32;

    size_t Home(uint32_t hash) const { return static_cast<uint32_t>(hash * 0x9E3779B1u) >> shift_; }

    template <class Matches>
    void Insert(uint32_t hash, uint32_t entry, const Matches& matches, bool replace) {
        if ((used_ + 1) * 10 > slots_.size() * 7) Grow();
        for (size_t i = Home(hash);; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.entry == kNone) {
                s = {hash, entry};
                ++used_;
                return;
            }
            if (s.hash == hash && matches(s.entry)) {
                if (replace) s.entry = entry;
                return;
            }
        }
    }

    void Grow() { Resize(slots_.empty() ? 16 : slots_.size() * 2); }

    void Resize(size_t capacity) {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
        shift_ = 32 - std::countr_zero(capacity);
        for (const Slot& s : old) {
            if (s.entry == kNone) continue;
            size_t i = Home(s.hash);
            while (slots_[i].entry != kNone) i = (i + 1) & mask_;
            slots_[i] = s;
        }
    }
};

// Blanks and tabs dropped from the end.
QStringView TrimmedRight(QStringView s);
// UTF-8 bytes as text.
QString ToQString(View v);
// A default as a read gives it: at most kMaxValueBytes of UTF-8.
QString TruncatedUtf8(QStringView s);
// An optional sign and decimal digits, nothing else, within 32 bits.
bool ParseInt32(View s, int* out);
// A value as it may stand in the file: no line breaks or NUL.
std::string CleanValue(QStringView s);

}  // namespace platform::ini
