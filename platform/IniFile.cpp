#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unordered_map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/Seams.h"
#include "platform/TextEncoding.h"

namespace platform {

namespace {

constexpr qsizetype kMaxValueBytes = 2047;

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView Trimmed(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.sliced(b, e - b);
}

QStringView TrimmedRight(QStringView s) {
    qsizetype e = s.size();
    while (e > 0 && IsBlank(s[e - 1])) --e;
    return s.first(e);
}

// Names compare without regard to ASCII case only.
QString Lower(QStringView s) {
    QString r = s.toString();
    for (QChar& c : r)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return r;
}

// FNV-1a over the UTF-16 units: names are short, and this beats a seeded
// hash when 80,000 keys are indexed at load.
struct NameHash {
    size_t operator()(const QString& s) const noexcept {
        quint64 h = 14695981039346656037ull;
        for (QChar c : s) h = (h ^ c.unicode()) * 1099511628211ull;
        return static_cast<size_t>(h);
    }
};

// Lower-cased name -> the index of its first line or section.
using NameIndex = std::unordered_map<QString, qsizetype, NameHash>;

// The first of duplicate names is the one that counts.
void InsertFirst(NameIndex& index, QString key, qsizetype at) { index.try_emplace(std::move(key), at); }

QStringView Unquoted(QStringView v) {
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.sliced(1, v.size() - 2);
    return v;
}

// At most kMaxValueBytes of UTF-8, cut on a character boundary.
QString TruncatedUtf8(QString s) {
    if (s.size() * 3 <= kMaxValueBytes) return s;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        char16_t c = s[i].unicode();
        qsizetype width = 3, units = 1;
        if (c < 0x80) {
            width = 1;
        } else if (c < 0x800) {
            width = 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode())) {
            width = 4;
            units = 2;
        }
        if (bytes + width > kMaxValueBytes) {
            s.truncate(i);
            return s;
        }
        bytes += width;
        i += units - 1;
    }
    return s;
}

// An optional sign and decimal digits, nothing else, within 32 bits.
bool ParseInt32(QStringView s, int* out) {
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    if (i == s.size()) return false;
    qint64 v = 0;
    for (; i < s.size(); ++i) {
        char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + (c - u'0');
        if (v > qint64(1) << 31) return false;
    }
    if (negative) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    *out = static_cast<int>(v);
    return true;
}

// Names and values as they may stand in the file: no line breaks or NUL in
// anything, no ']' in a section name, no '=' in a key, and a key that cannot
// be taken for a section line or a comment.
QString WithoutChars(const QString& s, QStringView drop) {
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (c != u'\r' && c != u'\n' && c != QChar(0) && !drop.contains(c)) r.append(c);
    return r;
}

QString CleanSection(const QString& s) { return Trimmed(WithoutChars(s, u"]")).toString(); }

QString CleanKey(const QString& s) {
    QString r = WithoutChars(s, u"=");
    QStringView v = Trimmed(r);
    while (!v.isEmpty() && (v.front() == u'[' || v.front() == u';')) v = Trimmed(v.sliced(1));
    return v.toString();
}

QString CleanValue(const QString& s) { return WithoutChars(s, {}); }

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QStringView name;
    QStringView value;   // blanks dropped, quotes kept
};

ParsedLine ParseLine(QStringView line) {
    QStringView t = Trimmed(line);
    if (t.isEmpty() || t.front() == u';') return {};
    if (t.front() == u'[') {
        QStringView rest = t.sliced(1);
        qsizetype close = rest.indexOf(u']');
        return {LineKind::Section, Trimmed(close < 0 ? rest : rest.first(close)), {}};
    }
    qsizetype eq = t.indexOf(u'=');
    if (eq < 0) return {};
    return {LineKind::Key, Trimmed(t.first(eq)), Trimmed(t.sliced(eq + 1))};
}

struct Section {
    bool hasHeader = true;       // false for the lines before the first section
    QString header;              // the "[...]" line as it stands
    QString name;                // lower-cased
    std::vector<QString> lines;  // every line after the header, as it stands
    NameIndex keys;              // lower-cased key -> its first line
    qsizetype lastKey = -1;      // the last key line

    void AddLine(QString line) {
        ParsedLine p = ParseLine(line);
        if (p.kind == LineKind::Key) {
            qsizetype at = static_cast<qsizetype>(lines.size());
            InsertFirst(keys, Lower(p.name), at);
            lastKey = at;
        }
        lines.push_back(std::move(line));
    }

    void Reindex() {
        std::vector<QString> all;
        all.swap(lines);
        keys.clear();
        lastKey = -1;
        for (QString& l : all) AddLine(std::move(l));
    }

    // A new key goes after the last key line; in a section without keys,
    // before its trailing blank lines.
    qsizetype InsertPoint() const {
        if (lastKey >= 0) return lastKey + 1;
        qsizetype at = static_cast<qsizetype>(lines.size());
        while (at > 0 && Trimmed(lines[at - 1]).isEmpty()) --at;
        return at;
    }
};

struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};

    static FileStamp Of(const struct stat& st) {
        return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    static FileStamp OfPath(const QByteArray& path) {
        struct stat st;
        return ::stat(path.constData(), &st) == 0 ? Of(st) : FileStamp{};
    }
    bool operator==(const FileStamp& o) const {
        if (exists != o.exists) return false;
        if (!exists) return true;
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec &&
               ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

int WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

// Temporary file beside the target, fsync, rename over the target. 0 or errno.
int WriteFileAtomically(const QByteArray& target, const QByteArray& data) {
    static unsigned counter = 0;
    struct stat old;
    bool hadOld = ::stat(target.constData(), &old) == 0;

    QByteArray tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = target + ".tmp" + QByteArray::number(::getpid()) + "." + QByteArray::number(++counter);
        fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;

    int err = WriteAll(fd, data.constData(), static_cast<size_t>(data.size()));
    if (!err && hadOld) {
        // Keep the file's permissions and owner (a failure to change the owner is no error).
        ::fchmod(fd, old.st_mode & 07777);
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            if (::fchown(fd, old.st_uid, old.st_gid) != 0) { /* not ours to change */ }
    }
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::rename(tmp.constData(), target.constData()) != 0) err = errno;
    if (err) {
        ::unlink(tmp.constData());
        return err;
    }
    QByteArray dir = target.left(target.lastIndexOf('/') + 1);
    int dfd = ::open(dir.isEmpty() ? "." : dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return 0;
}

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
    std::vector<Section> sections;   // [0]: the lines before the first section
    NameIndex sectionIndex;          // lower-cased name -> its first section
    bool crlf = true;
    bool bom = false;
    bool loaded = false;
    bool dirty = false;
    int readError = 0;     // an existing file that could not be read is never overwritten
    FileStamp stamp;
    int users = 0;         // live IniFile objects
    bool reported = false;
    IniFile::Counters counters;

    void Clear() {
        sections.clear();
        sections.emplace_back();
        sections.back().hasHeader = false;
        sectionIndex.clear();
        crlf = true;
        bom = false;
        dirty = false;
        readError = 0;
    }

    void Load() {
        Clear();
        loaded = true;
        int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            if (errno != ENOENT && errno != ENOTDIR) readError = errno;
            stamp = FileStamp::OfPath(nativePath);
            return;
        }
        struct stat st;
        QByteArray bytes;
        if (::fstat(fd, &st) == 0) {
            stamp = FileStamp::Of(st);
            bytes.reserve(static_cast<qsizetype>(st.st_size));
        }
        char buf[65536];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) readError = errno;
            if (n <= 0) break;
            bytes.append(buf, n);
        }
        ::close(fd);
        ++counters.loads;
        if (readError) return;
        Parse(bytes);
    }

    void Parse(const QByteArray& bytes) {
        QString text = DecodeLegacyText(bytes, &bom);
        qsizetype lf = bytes.indexOf('\n');
        crlf = lf < 0 || (lf > 0 && bytes[lf - 1] == '\r');

        const QChar* d = text.constData();
        const qsizetype n = text.size();
        qsizetype start = 0;
        for (qsizetype i = 0; i <= n; ++i) {
            if (i < n && d[i] != u'\n' && d[i] != u'\r') continue;
            if (i == n && start == n) break;
            QString line = text.mid(start, i - start);
            if (i + 1 < n && d[i] == u'\r' && d[i + 1] == u'\n') ++i;
            start = i + 1;
            AddLine(std::move(line));
        }
    }

    void AddLine(QString line) {
        ParsedLine p = ParseLine(line);
        if (p.kind != LineKind::Section) {
            sections.back().AddLine(std::move(line));
            return;
        }
        Section s;
        s.name = Lower(p.name);
        s.header = std::move(line);
        InsertFirst(sectionIndex, s.name, static_cast<qsizetype>(sections.size()));
        sections.push_back(std::move(s));
    }

    void ReindexSections() {
        sectionIndex.clear();
        for (size_t i = 1; i < sections.size(); ++i)
            InsertFirst(sectionIndex, sections[i].name, static_cast<qsizetype>(i));
    }

    // Before the outermost object of an operation: read the file again when it
    // changed on disk, unless memory holds changes not yet saved.
    void Refresh() {
        if (loaded && dirty) return;
        if (loaded && FileStamp::OfPath(nativePath) == stamp) return;
        Load();
    }

    Section* FindSection(const QString& cleanName) {
        auto it = sectionIndex.find(Lower(cleanName));
        return it == sectionIndex.end() ? nullptr : &sections[it->second];
    }

    const QString* FindLine(const QString& section, const QString& key) {
        Section* s = FindSection(section);
        if (!s) return nullptr;
        auto it = s->keys.find(Lower(key));
        return it == s->keys.end() ? nullptr : &s->lines[it->second];
    }

    void Set(const QString& section, const QString& key, const QString& value) {
        Section* s = FindSection(section);
        if (!s) {
            Section fresh;
            fresh.name = Lower(section);
            fresh.header = u'[' + section + u']';
            sectionIndex.emplace(fresh.name, static_cast<qsizetype>(sections.size()));
            sections.push_back(std::move(fresh));
            s = &sections.back();
            dirty = true;
        }
        QString lk = Lower(key);
        auto it = s->keys.find(lk);
        if (it != s->keys.end()) {
            // Rewritten in place, keeping the key's own spelling.
            QString& line = s->lines[it->second];
            QString rewritten = ParseLine(line).name.toString() + u'=' + value;
            if (rewritten != line) {
                line = std::move(rewritten);
                dirty = true;
            }
            return;
        }
        qsizetype at = s->InsertPoint();
        // Only non-key lines follow the insertion point: no index moves.
        s->lines.insert(s->lines.begin() + at, key + u'=' + value);
        s->keys.emplace(std::move(lk), at);
        s->lastKey = std::max(s->lastKey, at);
        dirty = true;
    }

    QByteArray Serialize() const {
        const QString eol = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
        qsizetype total = 0;
        for (const Section& s : sections) {
            total += s.header.size() + eol.size();
            for (const QString& l : s.lines) total += l.size() + eol.size();
        }
        QString text;
        text.reserve(total);
        for (const Section& s : sections) {
            if (s.hasHeader) text.append(s.header).append(eol);
            for (const QString& l : s.lines) text.append(l).append(eol);
        }
        QByteArray out = bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        out.append(text.toUtf8());
        return out;
    }

    // 0, or the errno of the failed step.
    int Save() {
        if (readError) return readError;
        int err = WriteFileAtomically(nativePath, Serialize());
        if (err) return err;
        dirty = false;
        stamp = FileStamp::OfPath(nativePath);
        ++counters.writes;
        return 0;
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

QString NotSavedText(const QString& path, int err) {
    const QString reason = QString::fromLocal8Bit(std::strerror(err));
    return QStringLiteral("设置无法保存到 %1（%2）。程序继续运行；更改的设置保留在内存中，"
                          "文件可以写入时再保存，在此之前退出程序则会丢失。\n\n"
                          "Settings cannot be saved to %1 (%2). The program keeps working; changed settings "
                          "are kept in memory and saved once the file can be written, but are lost if the "
                          "program closes before then.")
        .arg(QDir::toNativeSeparators(path), reason);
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
    if (doc_->users++ == 0) doc_->Refresh();
}

IniFile::~IniFile() {
    QString text;
    {
        std::lock_guard<std::mutex> lock(DocumentsLock());
        if (--doc_->users > 0 || !doc_->dirty) return;
        int err = doc_->Save();
        if (err == 0 || doc_->reported) return;
        doc_->reported = true;
        text = NotSavedText(doc_->path, err);
    }
    // Outside the lock: the message box runs events, which may open settings.
    messages().Show(text, QStringLiteral("警告 / Warning"), MsgButtons::Ok, MsgIcon::Warning);
}

QString IniFile::FileName() const { return fileName_; }

QString IniFile::ReadString(const QString& section, const QString& ident, const QString& def) const {
    std::lock_guard<std::mutex> lock(DocumentsLock());
    const QString* line = doc_->FindLine(CleanSection(section), CleanKey(ident));
    if (!line) return TruncatedUtf8(TrimmedRight(def).toString());
    return TruncatedUtf8(Unquoted(ParseLine(*line).value).toString());
}

int IniFile::ReadInteger(const QString& section, const QString& ident, int def) const {
    int v;
    return ParseInt32(ReadString(section, ident, QString()), &v) ? v : def;
}

bool IniFile::ReadBool(const QString& section, const QString& ident, bool def) const {
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
    std::lock_guard<std::mutex> lock(DocumentsLock());
    doc_->Set(CleanSection(section), CleanKey(ident), CleanValue(value));
}

void IniFile::WriteInteger(const QString& section, const QString& ident, int value) {
    WriteString(section, ident, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& ident, bool value) {
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::SectionExists(const QString& section) const {
    std::lock_guard<std::mutex> lock(DocumentsLock());
    return doc_->FindSection(CleanSection(section)) != nullptr;
}

bool IniFile::ValueExists(const QString& section, const QString& ident) const {
    std::lock_guard<std::mutex> lock(DocumentsLock());
    return doc_->FindLine(CleanSection(section), CleanKey(ident)) != nullptr;
}

QStringList IniFile::ReadSection(const QString& section) const {
    std::lock_guard<std::mutex> lock(DocumentsLock());
    QStringList names;
    const Section* s = doc_->FindSection(CleanSection(section));
    if (!s) return names;
    for (size_t i = 0; i < s->lines.size(); ++i) {
        ParsedLine p = ParseLine(s->lines[i]);
        if (p.kind != LineKind::Key) continue;
        auto it = s->keys.find(Lower(p.name));
        if (it != s->keys.end() && it->second == static_cast<qsizetype>(i))
            names << p.name.toString();
    }
    return names;
}

void IniFile::DeleteKey(const QString& section, const QString& ident) {
    std::lock_guard<std::mutex> lock(DocumentsLock());
    Section* s = doc_->FindSection(CleanSection(section));
    if (!s) return;
    const QString lk = Lower(CleanKey(ident));
    if (!s->keys.count(lk)) return;
    std::erase_if(s->lines, [&](const QString& line) {
        ParsedLine p = ParseLine(line);
        return p.kind == LineKind::Key && Lower(p.name) == lk;
    });
    s->Reindex();
    doc_->dirty = true;
}

void IniFile::EraseSection(const QString& section) {
    std::lock_guard<std::mutex> lock(DocumentsLock());
    const QString ls = Lower(CleanSection(section));
    if (!doc_->sectionIndex.count(ls)) return;
    auto& all = doc_->sections;
    all.erase(std::remove_if(all.begin() + 1, all.end(), [&](const Section& s) { return s.name == ls; }),
              all.end());
    doc_->ReindexSections();
    doc_->dirty = true;
}

bool IniFile::EnsureExists(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::stat(native.constData(), &st) == 0) return true;
    int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

IniFile::Counters IniFile::CountersFor(const QString& path) {
    const QString canonical = CanonicalPath(path);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    auto it = Documents().constFind(canonical);
    return it == Documents().cend() ? Counters{} : (*it)->counters;
}

}  // namespace platform
