#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/AtomicFileWrite.h"
#include "platform/FatalHandOff.h"
#include "platform/FileErrors.h"
#include "platform/FileLock.h"
#include "platform/Seams.h"
#include "platform/TextEncoding.h"

namespace platform {

namespace {

using View = std::string_view;

constexpr size_t kMaxValueBytes = 2047;

constexpr auto kLockWait = IniFile::kLockWait;
// A save while an incident lasts only tries the lock.
constexpr std::chrono::milliseconds kNoWait{0};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

View Trimmed(View s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

QStringView TrimmedRight(QStringView s) {
    qsizetype e = s.size();
    while (e > 0 && (s[e - 1] == u' ' || s[e - 1] == u'\t')) --e;
    return s.first(e);
}

QString ToQString(View v) { return TextOfUtf8(QByteArrayView(v.data(), static_cast<qsizetype>(v.size()))); }

View Unquoted(View v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// At most max bytes of UTF-8, cut on a character boundary.
View CutUtf8(View v, size_t max) {
    if (v.size() <= max) return v;
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(v[n]) & 0xC0) == 0x80) --n;
    return v.substr(0, n);
}

// A default as a read gives it: at most kMaxValueBytes of UTF-8.
QString TruncatedUtf8(QStringView s) {
    if (s.size() * 3 <= static_cast<qsizetype>(kMaxValueBytes)) return s.toString();
    QVarLengthArray<char, 256> utf8;
    AppendUtf8(utf8, s, [](char32_t) { return false; });
    return ToQString(CutUtf8(View(utf8.data(), static_cast<size_t>(utf8.size())), kMaxValueBytes));
}

// An optional sign and decimal digits, nothing else, within 32 bits.
bool ParseInt32(View s, int* out) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return false;
    qint64 v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        if (v > qint64(1) << 31) return false;
    }
    if (negative) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    *out = static_cast<int>(v);
    return true;
}

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    View name;
    View value;   // blanks dropped, quotes kept
};

ParsedLine ParseLine(View line) {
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

uint32_t NameHash(View s) {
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

bool SameName(View a, View b) {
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

// A value as it may stand in the file: no line breaks or NUL.
std::string CleanValue(QStringView s) {
    std::string r;
    r.reserve(static_cast<size_t>(s.size()));
    AppendUtf8(r, s, [](char32_t c) { return c == U'\r' || c == U'\n' || c == 0; });
    return r;
}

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

// One line of the document. A line as read points into the file's bytes (or
// into the decoded text of a line that is not UTF-8 in the file) and is
// written back as those bytes; a new or changed line owns its text and is
// written in the file's encoding.
class Line {
public:
    Line() = default;
    Line(const char* text, size_t size, uint32_t rawAt, uint32_t rawSize, LineBreak lineBreak)
        : text_(text), size_(static_cast<uint32_t>(size)), rawAt_(rawAt), rawSize_(rawSize), lineBreak_(lineBreak) {}
    static Line New(View text, LineBreak lineBreak) {
        Line l;
        l.SetText(text);
        l.lineBreak_ = lineBreak;
        return l;
    }
    Line(Line&& o) noexcept { *this = std::move(o); }
    Line& operator=(Line&& o) noexcept {
        if (this != &o) {
            Free();
            std::memcpy(static_cast<void*>(this), &o, sizeof(Line));
            o.owned_ = false;
        }
        return *this;
    }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line() { Free(); }

    View Text() const { return View(text_, size_); }
    bool Changed() const { return owned_; }
    uint32_t RawAt() const { return rawAt_; }
    uint32_t RawSize() const { return rawSize_; }
    LineBreak Break() const { return lineBreak_; }

    void SetText(View text) {
        // Values come from our own callers; a line of 4 GiB is cut, not wrapped.
        const size_t size = std::min<size_t>(text.size(), UINT32_MAX);
        char* copy = new char[size ? size : 1];
        std::memcpy(copy, text.data(), size);
        Free();
        text_ = copy;
        size_ = static_cast<uint32_t>(size);
        owned_ = true;
    }

private:
    const char* text_ = "";   // UTF-8, without the line break
    uint32_t size_ = 0;
    uint32_t rawAt_ = 0;      // the line's bytes in the file, break excluded
    uint32_t rawSize_ = 0;
    LineBreak lineBreak_ = LineBreak::None;
    bool owned_ = false;

    void Free() {
        if (owned_) delete[] text_;
        owned_ = false;
    }
};

// Text of lines decoded at load, in blocks that never move.
class TextStore {
public:
    const char* Keep(View text) {
        if (text.size() > room_) {
            const size_t size = std::max<size_t>(text.size(), 64 * 1024);
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
            at_ = blocks_.back().get();
            room_ = size;
        }
        char* kept = at_;
        if (!text.empty()) std::memcpy(kept, text.data(), text.size());
        at_ += text.size();
        room_ -= text.size();
        return kept;
    }
    void Clear() {
        blocks_.clear();
        at_ = nullptr;
        room_ = 0;
    }

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* at_ = nullptr;
    size_t room_ = 0;
};

struct Section {
    bool hasHeader = true;   // false for the lines before the first section
    Line header;             // the "[...]" line
    std::vector<Line> lines; // every line after the header
    NameTable keys;          // key -> its first line
    qsizetype lastKey = -1;  // the last key line

    View Name() const { return ParseLine(header.Text()).name; }
    auto KeyNames() const {
        return [this](uint32_t i) { return ParseLine(lines[i].Text()).name; };
    }

    const Line* FindKey(const class Name& name) const {
        const uint32_t at = keys.Find(name, KeyNames());
        return at == NameTable::kNone ? nullptr : &lines[at];
    }

    void Reindex() {
        keys.Clear();
        lastKey = -1;
        for (size_t i = 0; i < lines.size(); ++i) {
            const ParsedLine p = ParseLine(lines[i].Text());
            if (p.kind != LineKind::Key) continue;
            keys.InsertFirst(p.name, NameHash(p.name), static_cast<uint32_t>(i), KeyNames());
            lastKey = static_cast<qsizetype>(i);
        }
    }

    // A new key goes after the last key line; in a section without keys,
    // before its trailing blank lines.
    qsizetype InsertPoint() const {
        if (lastKey >= 0) return lastKey + 1;
        auto at = static_cast<qsizetype>(lines.size());
        while (at > 0 && Trimmed(lines[at - 1].Text()).empty()) --at;
        return at;
    }
};

// Which file a path named, and its state. The times are as fine as the
// kernel's clock tick, and a removed file's inode number is soon given to a
// new one: where the file system keeps the inode's generation (read from an
// open file), that tells two files of one number and tick apart.
struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};
    bool hasGeneration = false;
    long generation = 0;

    static FileStamp Of(const struct stat& st) {
        return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    static FileStamp OfPath(const QByteArray& path) {
        struct stat st;
        return ::stat(path.constData(), &st) == 0 ? Of(st) : FileStamp{};
    }
    static FileStamp OfOpen(int fd, const struct stat& st) {
        FileStamp stamp = Of(st);
        stamp.TakeGeneration(fd);
        return stamp;
    }
    void TakeGeneration(int fd) {
        long g = 0;
        hasGeneration = ::ioctl(fd, FS_IOC_GETVERSION, &g) == 0;
        generation = hasGeneration ? g : 0;
    }
    // The same file unchanged; a generation counts where both stamps have one.
    bool operator==(const FileStamp& o) const {
        if (exists != o.exists) return false;
        if (!exists) return true;
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec &&
               ctime.tv_nsec == o.ctime.tv_nsec && (!hasGeneration || !o.hasGeneration || generation == o.generation);
    }
};

// The changes that altered the document since it was last in step with the
// file, with the names as their callers gave them. When another program
// saved the file in between, they are made again, by the same code, on its
// newer contents. A set of a key set before, with no delete or erase in
// between, replaces that set's value (the earlier set placed the line: the
// same effect); erasing a section drops the earlier sets and deletes in it.
// However often saves fail, the journal holds one set per key. A set marked
// as read stored a value that a read of the key already gave.
class Journal {
public:
    enum class Change : uint8_t { Set, DeleteKey, EraseSection };

    bool Empty() const { return entries_.empty(); }
    // A change that a later start would miss were it not saved.
    bool HoldsChange() const {
        return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.asRead; });
    }

    void Clear() {
        entries_.clear();
        names_.clear();
        sets_.Clear();
    }

    void Set(const Name& section, const Name& key, std::string&& value, bool asRead) {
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

    void DeleteKey(const Name& section, const Name& key) {
        Append(Change::DeleteKey, section, key, {});
        sets_.Clear();
    }

    void EraseSection(const Name& section) {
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

    static uint32_t PairHash(const Name& section, const Name& key) {
        return static_cast<uint32_t>(Mix(quint64(section.hash()) << 32 | key.hash()));
    }

    View Given(const Names& n) const { return View(names_).substr(n.at, n.size); }
    View Written(const Names& n) const { return View(names_).substr(n.writtenAt, n.writtenSize); }

    Names Keep(const Name& name) {
        const uint32_t at = KeepBytes(name.given());
        return {at, static_cast<uint32_t>(name.given().size()), name.HasNul() ? KeepBytes(name.view()) : at,
                static_cast<uint32_t>(name.view().size())};
    }

    uint32_t KeepBytes(View bytes) {
        const size_t at = names_.size();
        names_.resize(at + bytes.size());
        if (!bytes.empty()) std::memcpy(names_.data() + at, bytes.data(), bytes.size());
        return static_cast<uint32_t>(at);
    }

    void Append(Change change, const Name& section, const Name& key, std::string&& value, bool asRead = false) {
        const Names s = Keep(section);
        entries_.push_back({change, s, Keep(key), std::move(value), asRead});
    }
};

// After a fatal error nothing more reaches the disk.
std::atomic<bool>& WritesHeld();

QString CanonicalPath(const QString& path) {
    QFileInfo fi(path);
    QString c = fi.canonicalFilePath();
    if (!c.isEmpty()) return c;
    QString dir = QFileInfo(fi.absolutePath()).canonicalFilePath();
    if (!dir.isEmpty()) return dir + u'/' + fi.fileName();
    return QDir::cleanPath(fi.absoluteFilePath());
}

}  // namespace

struct IniDocument {
    QString path;          // canonical
    QByteArray nativePath;
    QByteArray bytes;      // the file as read: unchanged lines are written from here
    TextStore decoded;     // text of the lines that are not UTF-8 in the file
    QByteArray mark;       // byte order mark
    QByteArray tail;       // an odd last byte of a UTF-16 file
    FileEncoding encoding = FileEncoding::Utf8;
    LineBreak lineBreak = LineBreak::CRLF;   // of new lines: the file's first
    std::vector<Section> sections;           // [0]: the lines before the first section
    NameTable sectionIndex;                  // name -> its first section
    bool loaded = false;   // the file read, and the journal made again on it
    Journal journal;       // the changes not yet on disk
    int readError = 0;     // an existing file that could not be read is never overwritten
    FileStamp stamp;
    int users = 0;         // live IniFile objects
    bool failing = false;  // a save that mattered failed: saves only try the lock until one succeeds
    bool reported = false; // the failing saves were told
    bool swept = false;    // what killed saves left beside the file was looked for
    IniFile::Counters counters;

    auto SectionNames() const {
        return [this](uint32_t i) { return sections[i].Name(); };
    }

    void Clear() {
        sections.clear();
        sections.emplace_back();
        sections.back().hasHeader = false;
        sectionIndex = NameTable();
        bytes = QByteArray();
        decoded.Clear();
        mark.clear();
        tail.clear();
        encoding = FileEncoding::Utf8;
        lineBreak = LineBreak::CRLF;
        readError = 0;
    }

    bool Dirty() const { return !journal.Empty(); }
    // A failed save is told when it keeps a change from the file, or when
    // the file could not be read: the program then runs on its defaults.
    // A save of values that reads already gave loses nothing.
    bool FailureMatters() const { return readError != 0 || journal.HoldsChange(); }

    // The file as it is on disk (from fd when one is open on it), with the
    // changes not yet saved made again on it. Should it fail half-way, the
    // next operation reads it again.
    void Reload(int fd = -1) {
        loaded = false;
        Clear();
        if (fd >= 0) {
            Read(fd);
        } else if ((fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) >= 0) {
            // Opened without blocking: a pipe in the file's place is not read.
            Read(fd);
            ::close(fd);
        } else {
            const int err = OpenError(errno);
            if (err != ENOENT && err != ENOTDIR) readError = err;
            stamp = FileStamp::OfPath(nativePath);
        }
        journal.Replay([this](Journal::Change change, const Name& section, const Name& key, View value) {
            switch (change) {
            case Journal::Change::Set: Set(section, key, value); break;
            case Journal::Change::DeleteKey: DeleteKey(section, key); break;
            case Journal::Change::EraseSection: EraseSection(section); break;
            }
        });
        loaded = true;
    }

    void Read(int fd) {
        // The whole file into one buffer; the lines are views into it.
        struct stat st;
        if (::fstat(fd, &st) == 0) {
            stamp = FileStamp::OfOpen(fd, st);
            // A pipe, socket, device or folder is neither read nor written.
            readError = NotRegularError(st.st_mode);
            if (readError) {
                ++counters.loads;
                return;
            }
            if (st.st_size >= UINT32_MAX) readError = EFBIG;   // far beyond any settings file: never read or written
            else if (st.st_size > 0) bytes = QByteArray(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
        }
        qsizetype size = 0;
        while (size < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + size, static_cast<size_t>(bytes.size() - size));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) readError = errno;
            if (n <= 0) break;
            size += n;
        }
        // A file that grew since fstat, or one whose size fstat does not know.
        while (!readError && size == bytes.size()) {
            char more[65536];
            ssize_t n = ::read(fd, more, sizeof more);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) readError = errno;
            if (n <= 0) break;
            bytes.append(more, n);
            size += n;
            if (size >= UINT32_MAX) readError = EFBIG;
        }
        ++counters.loads;
        if (readError) {
            bytes = QByteArray();
            return;
        }
        bytes.truncate(size);
        Parse();
    }

    // Every line first, then each section's lines moved into a vector of
    // their own and indexed, both sized once.
    void Parse() {
        FileLines lines(bytes);
        mark = lines.Mark().toByteArray();
        struct Parsed {
            uint32_t hash;
            LineKind kind;
        };
        std::vector<Line> all;
        std::vector<Parsed> parsed;
        const auto expected = static_cast<size_t>(std::count(bytes.cbegin(), bytes.cend(), '\n')) + 1;
        all.reserve(expected);
        parsed.reserve(expected);
        std::vector<size_t> headers;
        bool sawBreak = false;
        FileLines::Line l;
        while (lines.Next(&l)) {
            const bool asRead = l.text.data() == bytes.constData() + l.start;
            const char* text = asRead ? l.text.data() : decoded.Keep(l.text);
            if (!sawBreak && l.lineBreak != LineBreak::None) {
                lineBreak = l.lineBreak;
                sawBreak = true;
            }
            const ParsedLine p = ParseLine(l.text);
            if (p.kind == LineKind::Section) headers.push_back(all.size());
            parsed.push_back({p.kind == LineKind::Other ? 0 : NameHash(p.name), p.kind});
            all.emplace_back(text, l.text.size(), static_cast<uint32_t>(l.start), static_cast<uint32_t>(l.size),
                             l.lineBreak);
        }
        encoding = lines.Encoding();
        tail = lines.Tail().toByteArray();

        sections.reserve(headers.size() + 1);
        sectionIndex.Reserve(headers.size());
        headers.push_back(all.size());
        auto fill = [&](Section& s, size_t from, size_t to) {
            s.lines.reserve(to - from);
            size_t keyCount = 0;
            for (size_t i = from; i < to; ++i) keyCount += parsed[i].kind == LineKind::Key;
            s.keys.Reserve(keyCount);
            constexpr size_t kAhead = 16;   // slots are loaded this many lines before they are needed
            for (size_t i = from; i < to; ++i) {
                if (i + kAhead < to && parsed[i + kAhead].kind == LineKind::Key) s.keys.Prefetch(parsed[i + kAhead].hash);
                const auto at = static_cast<uint32_t>(s.lines.size());
                s.lines.push_back(std::move(all[i]));
                if (parsed[i].kind != LineKind::Key) continue;
                s.keys.InsertFirst(ParseLine(s.lines.back().Text()).name, parsed[i].hash, at, s.KeyNames());
                s.lastKey = at;
            }
        };
        fill(sections[0], 0, headers[0]);
        for (size_t h = 0; h + 1 < headers.size(); ++h) {
            const auto at = static_cast<uint32_t>(sections.size());
            sections.emplace_back();
            Section& s = sections.back();
            s.header = std::move(all[headers[h]]);
            sectionIndex.InsertFirst(s.Name(), parsed[headers[h]].hash, at, SectionNames());
            fill(s, headers[h] + 1, headers[h + 1]);
        }
    }

    void ReindexSections() {
        sectionIndex = NameTable();
        for (size_t i = 1; i < sections.size(); ++i) {
            const View name = sections[i].Name();
            sectionIndex.InsertFirst(name, NameHash(name), static_cast<uint32_t>(i), SectionNames());
        }
    }

    // Before the outermost object of an operation: read the file again when it
    // changed on disk, and make the changes not yet saved again on it. The
    // first read also removes what killed saves left beside the file.
    void Refresh() {
        if (!swept && !WritesHeld()) {
            swept = true;
            RemoveStaleTemporaries(nativePath);
        }
        if (loaded && FileStamp::OfPath(nativePath) == stamp) return;
        Reload();
    }

    Section* FindSection(const Name& name) {
        const uint32_t at = sectionIndex.Find(name, SectionNames());
        return at == NameTable::kNone ? nullptr : &sections[at];
    }

    const Line* FindLine(const Name& section, const Name& key) {
        const Section* s = FindSection(section);
        return s ? s->FindKey(key) : nullptr;
    }

    // The value of a key as a read gives it; false when the key is missing.
    bool Value(const Name& section, const Name& key, View* value) {
        const Line* line = FindLine(section, key);
        if (!line) return false;
        *value = CutUtf8(Unquoted(ParseLine(line->Text()).value), kMaxValueBytes);
        return true;
    }

    // The three changes, as a caller makes them and as the journal makes
    // them again; true when the document changed.
    bool Set(const Name& section, const Name& key, View value) {
        Section* s = FindSection(section);
        if (!s) {
            std::string header;
            header.reserve(section.view().size() + 2);
            header.append("[").append(section.view()).append("]");
            const auto at = static_cast<uint32_t>(sections.size());
            sections.emplace_back();
            sections.back().header = Line::New(header, lineBreak);
            sectionIndex.InsertFirst(section.view(), section.hash(), at, SectionNames());
            s = &sections.back();
        }
        const uint32_t found = s->keys.Find(key, s->KeyNames());
        if (found != NameTable::kNone) {
            // Rewritten in place, keeping the key's own spelling.
            Line& line = s->lines[found];
            const View name = ParseLine(line.Text()).name;
            const View old = line.Text();
            if (old.size() == name.size() + 1 + value.size() && old.substr(0, name.size()) == name &&
                old[name.size()] == '=' && old.substr(name.size() + 1) == value)
                return false;
            std::string rewritten;
            rewritten.reserve(name.size() + 1 + value.size());
            rewritten.append(name).append("=").append(value);
            line.SetText(rewritten);
            return true;
        }
        std::string text;
        text.reserve(key.view().size() + 1 + value.size());
        text.append(key.view()).append("=").append(value);
        const qsizetype at = s->InsertPoint();
        // Only non-key lines follow the insertion point: no index moves.
        s->lines.insert(s->lines.begin() + at, Line::New(text, lineBreak));
        s->keys.InsertFirst(key.view(), key.hash(), static_cast<uint32_t>(at), s->KeyNames());
        s->lastKey = std::max(s->lastKey, at);
        return true;
    }

    // Removes every line of that key in the section.
    bool DeleteKey(const Name& name, const Name& key) {
        Section* s = FindSection(name);
        const Line* found = s ? s->FindKey(key) : nullptr;
        if (!found) return false;
        const std::string spelled(ParseLine(found->Text()).name);   // the lines go, and their text with them
        std::erase_if(s->lines, [&](const Line& line) {
            const ParsedLine p = ParseLine(line.Text());
            return p.kind == LineKind::Key && SameName(p.name, spelled);
        });
        s->Reindex();
        return true;
    }

    // Removes every section of that name with all its lines.
    bool EraseSection(const Name& name) {
        const Section* found = FindSection(name);
        if (!found) return false;
        const std::string spelled(found->Name());   // the sections go, and their text with them
        sections.erase(std::remove_if(sections.begin() + 1, sections.end(),
                                      [&](const Section& s) { return SameName(s.Name(), spelled); }),
                       sections.end());
        ReindexSections();
        return true;
    }

    // A caller's changes: made, and kept in the journal when they changed
    // the document. asRead: a read of the key gave that value already.
    void Write(const Name& section, const Name& key, std::string&& value, bool asRead = false) {
        if (Set(section, key, value)) journal.Set(section, key, std::move(value), asRead);
    }
    void Delete(const Name& section, const Name& key) {
        if (DeleteKey(section, key)) journal.DeleteKey(section, key);
    }
    void Erase(const Name& section) {
        if (EraseSection(section)) journal.EraseSection(section);
    }

    // Lines as read go back byte for byte, line breaks included (but see
    // below); new and changed lines in the file's encoding. A file read line
    // by line that would come out valid UTF-8 as a whole would be read as
    // UTF-8 next time: it is written all in UTF-8, each line as its text.
    QByteArray Serialize() const {
        QByteArray out = Serialize(encoding, false);
        const bool byLine = encoding == FileEncoding::Gb18030 || encoding == FileEncoding::MixedUtf8;
        if (byLine && IsValidUtf8(QByteArrayView(out).sliced(mark.size()))) out = Serialize(FileEncoding::Utf8, true);
        return out;
    }

    QByteArray Serialize(FileEncoding as, bool allAsText) const {
        QByteArray out;
        out.reserve(bytes.size() + 4096);
        out.append(mark);
        LineEncoder encoder(as);
        const auto asText = [&](const Line& line) { return line.Changed() || allAsText; };
        // The break after a line is written once the line after it is known.
        // A line without one (the last as read) gets the file's when a line
        // follows. A lone CR before a blank line that ends in LF is written
        // as CR LF: the two would read back as one break, and the blank line
        // would be gone.
        const Line* previous = nullptr;
        auto breakBefore = [&](const Line* next) {
            if (!previous) return;
            LineBreak b = previous->Break();
            if (next && b == LineBreak::None) b = lineBreak;
            if (next && b == LineBreak::CR && next->Break() == LineBreak::LF &&
                (asText(*next) ? next->Text().empty() : next->RawSize() == 0))
                b = LineBreak::CRLF;
            encoder.AppendBreak(out, b);
        };
        auto put = [&](const Line& line) {
            breakBefore(&line);
            if (asText(line))
                encoder.AppendText(out, line.Text());
            else
                out.append(bytes.constData() + line.RawAt(), line.RawSize());
            previous = &line;
        };
        for (const Section& s : sections) {
            if (s.hasHeader) put(s.header);
            for (const Line& l : s.lines) put(l);
        }
        breakBefore(nullptr);
        out.append(tail);
        return out;
    }

    // Under the file's lock: when another program saved the file since this
    // document was in step with it, its contents are read and the changes
    // made again on them; then the document is written. 0, the errno of the
    // failed step, or one of IniFile's failure codes. Short of memory it throws
    // std::bad_alloc with the file unchanged and the changes kept.
    int Save(std::chrono::milliseconds wait, const std::function<void()>& probe,
             const std::function<void()>& lockWait) {
        if (readError) return readError;
        FileLock lock;
        if (const int err = lock.Take(nativePath, wait, lockWait)) return err;
        if (probe) probe();
        // A file made read-only is kept as it is, also by root.
        if (!lock.Created() && ((lock.Locked().st_mode & 0222) == 0 ||
                                (::faccessat(AT_FDCWD, nativePath.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES)))
            return kReadOnly;
        const bool inStep =
            FileStamp::OfOpen(lock.Fd(), lock.Locked()) == stamp || (lock.Created() && !stamp.exists);
        if (!inStep) {
            Reload(lock.Fd());
            if (readError) return readError;
        }
        FileStamp written;   // its generation, read before it is renamed into place
        const int err = WriteFileAtomically(nativePath, Serialize(), [&](int fd) { written.TakeGeneration(fd); });
        if (err) return err;
        journal.Clear();
        stamp = FileStamp::OfPath(nativePath);
        stamp.hasGeneration = written.hasGeneration;
        stamp.generation = written.generation;
        ++counters.writes;
        return 0;
    }

    // One attempt to put the changes on disk, waiting at most `wait` for
    // another program's lock. A file that could not be read is looked at
    // again first. Short of memory counts as ENOMEM. A success ends the
    // incident; a failure that matters begins one or goes on with it.
    int Attempt(std::chrono::milliseconds wait, const std::function<void()>& probe,
                const std::function<void()>& lockWait) {
        if (readError) Refresh();
        int err;
        try {
            err = Save(wait, probe, lockWait);
        } catch (const std::bad_alloc&) {
            err = ENOMEM;
        }
        if (err == 0) {
            failing = false;
            reported = false;
        } else if (FailureMatters()) {
            failing = true;
        }
        return err;
    }
};

namespace {

std::mutex& DocumentsLock() {
    static std::mutex m;
    return m;
}

// One document per canonical path, kept for the whole run.
QHash<QString, std::shared_ptr<IniDocument>>& Documents() {
    static QHash<QString, std::shared_ptr<IniDocument>> docs;
    return docs;
}

std::atomic<bool>& WritesHeld() {
    static std::atomic<bool> held{false};
    return held;
}

// From the main window's close on, saves only try the lock and tell nothing.
std::atomic<bool>& Closing() {
    static std::atomic<bool> closing{false};
    return closing;
}

// Guarded by DocumentsLock().
std::function<void()>& SaveProbe() {
    static std::function<void()> probe;
    return probe;
}

// Guarded by DocumentsLock().
std::function<void()>& LockWaitProbe() {
    static std::function<void()> probe;
    return probe;
}

std::mutex& NoticeCaptionLock() {
    static std::mutex lock;
    return lock;
}

std::function<QString()>& NoticeCaptionSource() {
    static std::function<QString()> source;
    return source;
}

QString NoticeCaption() {
    std::function<QString()> source;
    {
        std::lock_guard<std::mutex> lock(NoticeCaptionLock());
        source = NoticeCaptionSource();
    }
    return source ? source() : QStringLiteral("警告 / Warning");
}

QString NotSavedText(const QString& path, int err) {
    const FileErrorReason reason = ReasonOf(err);
    return QStringLiteral("设置无法保存到 %1（%2）。程序继续运行；更改的设置保留在内存中，"
                          "文件可以写入时再保存，在此之前退出程序则会丢失。\n\n"
                          "Settings cannot be saved to %1 (%3). The program keeps working; changed settings "
                          "are kept in memory and saved once the file can be written, but are lost if the "
                          "program closes before then.")
        .arg(QDir::toNativeSeparators(path), reason.simplified, reason.english);
}

// Saves that failed are tried again from the main loop, each only trying
// the lock, until every one has landed. Main thread only.
QPointer<QTimer>& RetryTimer() {
    static QPointer<QTimer> timer;
    return timer;
}

void RetryFailedSaves() {
    bool pending = false;
    {
        // A probe of a test may run events while a save holds the lock.
        std::unique_lock<std::mutex> lock(DocumentsLock(), std::try_to_lock);
        if (!lock.owns_lock()) return;
        // From the close on, the close saves what is left.
        if (!WritesHeld() && !Closing()) {
            for (const std::shared_ptr<IniDocument>& doc : std::as_const(Documents())) {
                if (!doc->failing || !doc->Dirty()) continue;
                // An operation under way saves when it ends.
                if (doc->users > 0 || doc->Attempt(kNoWait, SaveProbe(), {}) != 0) pending = true;
            }
        }
    }
    if (!pending)
        if (QTimer* timer = RetryTimer()) timer->stop();
}

void ArmRetry() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(app, [] {
        QPointer<QTimer>& timer = RetryTimer();
        if (!timer) {
            timer = new QTimer(QCoreApplication::instance());
            timer->setInterval(IniFile::kRetryInterval);
            QObject::connect(timer, &QTimer::timeout, [] { RetryFailedSaves(); });
        }
        if (!timer->isActive()) timer->start();
    });
}

}  // namespace

IniFile::IniFile(const QString& path) : fileName_(path) {
    const QString canonical = CanonicalPath(path);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    std::shared_ptr<IniDocument>& slot = Documents()[canonical];
    if (!slot) {
        slot = std::make_shared<IniDocument>();
        slot->path = canonical;
        slot->nativePath = QFile::encodeName(canonical);
    }
    doc_ = slot.get();
    // Counted once read: a read that fails leaves no object behind.
    if (doc_->users == 0) doc_->Refresh();
    ++doc_->users;
}

IniFile::~IniFile() {
    // Nothing leaves a destructor: short of memory the save is told as a file
    // that cannot be written; any other fault goes on to the main loop's guard.
    try {
        int err = 0;
        bool tell = false;
        {
            std::lock_guard<std::mutex> lock(DocumentsLock());
            if (--doc_->users > 0 || !doc_->Dirty() || WritesHeld()) return;
            // One wait for another program's lock per incident, and only for
            // a change: while saves fail, and while the program closes (the
            // close waits once, after its window has gone), the window never
            // waits.
            const bool waits = !Closing() && !doc_->failing && doc_->journal.HoldsChange();
            err = doc_->Attempt(waits ? kLockWait : kNoWait, SaveProbe(), LockWaitProbe());
            if (err == 0) return;
            // What a close leaves unsaved the close tells; a save of values
            // that reads already gave loses nothing.
            if (Closing() || !doc_->FailureMatters()) return;
            tell = !doc_->reported;
            doc_->reported = true;
        }
        try {
            ArmRetry();
        } catch (const std::bad_alloc&) {
            // Not armed: the next operation's save tries again.
        }
        if (!tell) return;
        // Outside the lock: the notice never waits, but the sink is not this
        // file's code and may use settings itself.
        try {
            messages().Notify(NotSavedText(doc_->path, err), NoticeCaption());
        } catch (const std::bad_alloc&) {
            // Not told: the next failed save tries again.
            std::lock_guard<std::mutex> lock(DocumentsLock());
            doc_->reported = false;
        }
    } catch (...) {
        ThrowOnMainLoop(std::current_exception());
    }
}

void IniFile::HoldWrites(bool hold) { WritesHeld() = hold; }

void IniFile::SetClosing(bool closing) { Closing() = closing; }

void IniFile::SetSaveProbe(std::function<void()> probe) {
    std::lock_guard<std::mutex> lock(DocumentsLock());
    SaveProbe() = std::move(probe);
}

void IniFile::SetLockWaitProbe(std::function<void()> probe) {
    std::lock_guard<std::mutex> lock(DocumentsLock());
    LockWaitProbe() = std::move(probe);
}

void IniFile::SetNoticeCaption(std::function<QString()> caption) {
    std::lock_guard<std::mutex> lock(NoticeCaptionLock());
    NoticeCaptionSource() = std::move(caption);
}

QString IniFile::FileName() const { return fileName_; }

QString IniFile::ReadString(const QString& section, const QString& ident, const QString& def) const {
    const Name s(section, Name::SectionName), k(ident, Name::KeyName);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    View value;
    if (!doc_->Value(s, k, &value)) return TruncatedUtf8(TrimmedRight(def));
    return ToQString(value);
}

int IniFile::ReadInteger(const QString& section, const QString& ident, int def) const {
    const Name s(section, Name::SectionName), k(ident, Name::KeyName);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    View value;
    int v;
    return doc_->Value(s, k, &value) && ParseInt32(value, &v) ? v : def;
}

bool IniFile::ReadBool(const QString& section, const QString& ident, bool def) const {
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
    const Name s(section, Name::SectionName), k(ident, Name::KeyName);
    std::string v = CleanValue(value);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    doc_->Write(s, k, std::move(v));
}

void IniFile::WriteInteger(const QString& section, const QString& ident, int value) {
    WriteString(section, ident, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& ident, bool value) {
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteInteger(const QString& section, const QString& ident, int value, int def) {
    WriteAsRead(section, ident, value, def, false);
}

void IniFile::WriteBool(const QString& section, const QString& ident, bool value, bool def) {
    WriteAsRead(section, ident, value ? 1 : 0, def ? 1 : 0, true);
}

void IniFile::WriteAsRead(const QString& section, const QString& ident, int value, int def, bool asBool) {
    const Name s(section, Name::SectionName), k(ident, Name::KeyName);
    std::string v = CleanValue(QString::number(value));
    std::lock_guard<std::mutex> lock(DocumentsLock());
    View current;
    int read;
    if (!doc_->Value(s, k, &current) || !ParseInt32(current, &read)) read = def;
    doc_->Write(s, k, std::move(v), asBool ? (read != 0) == (value != 0) : read == value);
}

bool IniFile::SectionExists(const QString& section) const {
    const Name s(section, Name::SectionName);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    return doc_->FindSection(s) != nullptr;
}

bool IniFile::ValueExists(const QString& section, const QString& ident) const {
    const Name s(section, Name::SectionName), k(ident, Name::KeyName);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    return doc_->FindLine(s, k) != nullptr;
}

QStringList IniFile::ReadSection(const QString& section) const {
    const Name name(section, Name::SectionName);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    QStringList names;
    const Section* s = doc_->FindSection(name);
    if (!s) return names;
    for (size_t i = 0; i < s->lines.size(); ++i) {
        const ParsedLine p = ParseLine(s->lines[i].Text());
        if (p.kind == LineKind::Key && s->keys.Find(p.name, NameHash(p.name), s->KeyNames()) == i)
            names << ToQString(p.name);
    }
    return names;
}

QStringList IniFile::ReadSections() const {
    std::lock_guard<std::mutex> lock(DocumentsLock());
    QStringList names;
    const auto& all = doc_->sections;
    for (size_t i = 1; i < all.size(); ++i) {
        const View name = all[i].Name();
        if (doc_->sectionIndex.Find(name, NameHash(name), doc_->SectionNames()) == i) names << ToQString(name);
    }
    return names;
}

void IniFile::DeleteKey(const QString& section, const QString& ident) {
    const Name name(section, Name::SectionName), key(ident, Name::KeyName);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    doc_->Delete(name, key);
}

void IniFile::EraseSection(const QString& section) {
    const Name name(section, Name::SectionName);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    doc_->Erase(name);
}

bool IniFile::EnsureExists(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::stat(native.constData(), &st) == 0) return true;
    if (WritesHeld()) return false;
    int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::vector<IniFile::Unsaved> IniFile::SaveUnsaved() {
    std::vector<Unsaved> unsaved;
    std::lock_guard<std::mutex> lock(DocumentsLock());
    if (WritesHeld()) return unsaved;
    // One wait for all the files, and only for changes: values that reads
    // already gave are tried once and lose nothing when refused.
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    for (const std::shared_ptr<IniDocument>& doc : std::as_const(Documents())) {
        if (!doc->Dirty() || doc->users > 0) continue;
        const bool change = doc->journal.HoldsChange();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const int err = doc->Attempt(change ? std::max(left, kNoWait) : kNoWait, SaveProbe(), LockWaitProbe());
        if (err && change) unsaved.push_back({doc->path, err});
    }
    std::sort(unsaved.begin(), unsaved.end(), [](const Unsaved& a, const Unsaved& b) { return a.path < b.path; });
    return unsaved;
}

IniFile::Counters IniFile::CountersFor(const QString& path) {
    const QString canonical = CanonicalPath(path);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    auto it = Documents().constFind(canonical);
    return it == Documents().cend() ? Counters{} : (*it)->counters;
}

}  // namespace platform
