/*
 * Keeps one settings document in step with its file. Reload clears it, Read takes the whole file
 * into one buffer, Parse splits that into sections whose lines view the buffer, and the journal's
 * unsaved changes are then made again on top. Set, KeyRemoval and EraseSection change the sections
 * and their indexes, and Write, Delete and Erase also record those changes in the journal.
 * Serialize writes each line back either raw or as text. Save takes the file lock, reloads when
 * the stamp shows another writer, writes atomically and clears the journal; Attempt wraps Save and
 * keeps the failing state.
 */
#include "platform/IniDocument.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/AtomicFileWrite.h"
#include "platform/FileErrors.h"
#include "platform/FileLock.h"

namespace platform::ini {

// Leaves one headerless section for the lines before any header, so sections[0] always exists and
// section indexes count from it.
void Document::Clear() {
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

void Document::Reload(int fd) {
    // loaded stays false until the replay ends: an exception on the way leaves it false, and
    // Refresh then reads again.
    loaded = false;
    Clear();
    if (fd >= 0) {
        Read(fd);
    } else if ((fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) >= 0) {
        // Opened without blocking: a pipe in the file's place is not read.
        Read(fd);
        ::close(fd);
    } else {
        // A missing file or folder loads as an empty document; only other open failures set
        // readError and so stop saves.
        const int err = OpenError(errno);
        if (err != ENOENT && err != ENOTDIR) readError = err;
        stamp = FileStamp::OfPath(nativePath);
    }
    // Before the replay, the journal is given, for each key it asks about, what the file just read
    // holds for it: present with its value, or missing.
    journal.TakeFileValues([this](const Name& section, const Name& key) {
        FileValue file;
        View value;
        file.state = Value(section, key, &value) ? FileValue::State::Present : FileValue::State::Missing;
        file.value = value;
        return file;
    });
    // Deletes in a row in one section are made together, in one pass.
    std::optional<KeyRemoval> removal;
    // A run of DeleteKey changes in one section shares one KeyRemoval. A change of section, or any
    // other change, finishes the pending run first, so later sets see those lines gone.
    journal.Replay([this, &removal](Journal::Change change, const Name& section, const Name& key, View value) {
        if (change == Journal::Change::DeleteKey) {
            Section* s = FindSection(section);
            // Compared by address: a removal is bound to one Section object.
            if (removal && s != &removal->Of()) {
                removal->Finish();
                removal.reset();
            }
            // A delete in a section the file no longer has does nothing, once any pending run is
            // finished.
            if (!s) return;
            if (!removal) removal.emplace(*s);
            removal->Add(key);
            return;
        }
        if (removal) {
            removal->Finish();
            removal.reset();
        }
        if (change == Journal::Change::Set) Set(section, key, value);
        else EraseSection(section);
    });
    // A run of deletes at the end of the journal is finished here.
    if (removal) removal->Finish();
    loaded = true;
}

void Document::Read(int fd) {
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
        // Line offsets are stored as uint32_t, so a file of UINT32_MAX bytes or more is refused
        // rather than indexed wrongly.
        if (st.st_size >= UINT32_MAX) readError = EFBIG;   // far beyond any settings file: never read or written
        else if (st.st_size > 0) bytes = QByteArray(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
    }
    qsizetype size = 0;
    while (size < bytes.size()) {
        // EINTR retries the read, and a short read goes on from where it stopped. A zero read,
        // meaning the file shrank, ends the loop with size below the buffer, and truncate trims it
        // later.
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
        // What grew is held to the same limit as what fstat reported.
        if (size >= UINT32_MAX) readError = EFBIG;
    }
    ++counters.loads;
    if (readError) {
        // A failed read drops the partial bytes, so nothing half-read is parsed or later written
        // back.
        bytes = QByteArray();
        return;
    }
    bytes.truncate(size);
    Parse();
}

void Document::Parse() {
    FileLines lines(bytes);
    mark = lines.Mark().toByteArray();
    struct Parsed {
        uint32_t hash;
        LineKind kind;
    };
    std::vector<Line> all;
    std::vector<Parsed> parsed;
    // One line per '\n' plus a last line without one: "a\nb" has one '\n' and two lines. This only
    // sizes the reserve; the vectors still grow if lines end otherwise.
    const auto expected = static_cast<size_t>(std::count(bytes.cbegin(), bytes.cend(), '\n')) + 1;
    all.reserve(expected);
    parsed.reserve(expected);
    std::vector<size_t> headers;
    bool sawBreak = false;
    FileLines::Line l;
    while (lines.Next(&l)) {
        // A line whose text is not at its raw place in the buffer was decoded. Its text is copied
        // into the store, whose blocks never move, so the Line's pointer stays valid.
        const bool asRead = l.text.data() == bytes.constData() + l.start;
        const char* text = asRead ? l.text.data() : decoded.Keep(l.text);
        // The first break found becomes the break for new lines; a file with none keeps the CRLF
        // that Clear set.
        if (!sawBreak && l.lineBreak != LineBreak::None) {
            lineBreak = l.lineBreak;
            sawBreak = true;
        }
        const ParsedLine p = ParseLine(l.text);
        if (p.kind == LineKind::Section) headers.push_back(all.size());
        // The hash is kept per line so that fill can prefetch and insert without hashing again;
        // lines of kind Other need none.
        parsed.push_back({p.kind == LineKind::Other ? 0 : NameHash(p.name), p.kind});
        all.emplace_back(text, l.text.size(), static_cast<uint32_t>(l.start), static_cast<uint32_t>(l.size),
                         l.lineBreak);
    }
    encoding = lines.Encoding();
    tail = lines.Tail().toByteArray();

    sections.reserve(headers.size() + 1);
    sectionIndex.Reserve(headers.size());
    // Sentinel: the last section runs to the end of all lines.
    headers.push_back(all.size());
    auto fill = [&](Section& s, size_t from, size_t to) {
        s.lines.reserve(to - from);
        size_t keyCount = 0;
        // Keys are counted first so the key table is sized once.
        for (size_t i = from; i < to; ++i) keyCount += parsed[i].kind == LineKind::Key;
        s.keys.Reserve(keyCount);
        constexpr size_t kAhead = 16;   // slots are loaded this many lines before they are needed
        for (size_t i = from; i < to; ++i) {
            if (i + kAhead < to && parsed[i + kAhead].kind == LineKind::Key) s.keys.Prefetch(parsed[i + kAhead].hash);
            const auto at = static_cast<uint32_t>(s.lines.size());
            s.lines.push_back(std::move(all[i]));
            if (parsed[i].kind != LineKind::Key) continue;
            // The name is parsed again from the moved line so it views that line's own text. Only
            // the first line of a repeated key is indexed.
            s.keys.InsertFirst(ParseLine(s.lines.back().Text()).name, parsed[i].hash, at, s.KeyNames());
            s.lastKey = at;
        }
    };
    // With no header at all, headers[0] is all.size() and every line goes to sections[0].
    fill(sections[0], 0, headers[0]);
    for (size_t h = 0; h + 1 < headers.size(); ++h) {
        const auto at = static_cast<uint32_t>(sections.size());
        sections.emplace_back();
        Section& s = sections.back();
        s.header = std::move(all[headers[h]]);
        // A repeated section name keeps its first section in the index; later ones are still kept
        // and written.
        sectionIndex.InsertFirst(s.Name(), parsed[headers[h]].hash, at, SectionNames());
        fill(s, headers[h] + 1, headers[h + 1]);
    }
}

void Document::ReindexSections() {
    // Rebuilt from nothing because erasing shifts the positions after the erased sections; it
    // starts at 1 since section 0 has no name.
    sectionIndex = NameTable();
    for (size_t i = 1; i < sections.size(); ++i) {
        const View name = sections[i].Name();
        sectionIndex.InsertFirst(name, NameHash(name), static_cast<uint32_t>(i), SectionNames());
    }
}

void Document::Refresh(bool writesHeld) {
    // The sweep runs at most once per document, and not while writes are held.
    if (!swept && !writesHeld) {
        swept = true;
        RemoveStaleTemporaries(nativePath);
    }
    // Any difference in inode, size, times or both generations means the file changed on disk
    // since it was read.
    if (loaded && FileStamp::OfPath(nativePath) == stamp) return;
    Reload();
}

Section* Document::FindSection(const Name& name) {
    const uint32_t at = sectionIndex.Find(name, SectionNames());
    return at == NameTable::kNone ? nullptr : &sections[at];
}

const Line* Document::FindLine(const Name& section, const Name& key) {
    const Section* s = FindSection(section);
    return s ? s->FindKey(key) : nullptr;
}

bool Document::Value(const Name& section, const Name& key, View* value) {
    const Line* line = FindLine(section, key);
    if (!line) return false;
    *value = ReadValue(ParseLine(line->Text()).value);
    return true;
}

bool Document::Set(const Name& section, const Name& key, View value, FileValue* before) {
    Section* s = FindSection(section);
    // A missing section is appended at the end, with its header in the document's line break, and
    // indexed at that position.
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
    // For a new key, before stays Missing.
    if (before) before->state = FileValue::State::Missing;
    const uint32_t found = s->keys.Find(key, s->KeyNames());
    if (found != NameTable::kNone) {
        // Rewritten in place, keeping the key's own spelling.
        Line& line = s->lines[found];
        const View name = ParseLine(line.Text()).name;
        const View old = line.Text();
        // Nothing changes when name, '=' and value already match byte for byte: "Width=80" set to
        // "80" returns false and adds no journal entry, while "Width = 80" is rewritten as
        // "Width=80".
        if (old.size() == name.size() + 1 + value.size() && old.substr(0, name.size()) == name &&
            old[name.size()] == '=' && old.substr(name.size() + 1) == value)
            return false;
        if (before) {
            // Copied: the line's own text goes with the rewrite.
            before->state = FileValue::State::Present;
            before->value = ReadValue(ParseLine(old).value);
        }
        std::string rewritten;
        rewritten.reserve(name.size() + 1 + value.size());
        rewritten.append(name).append("=").append(value);
        line.SetText(rewritten);
        return true;
    }
    std::string text;
    text.reserve(key.view().size() + 1 + value.size());
    text.append(key.view()).append("=").append(value);
    // A section with keys puts the new key right after its last key line, so at becomes the new
    // lastKey.
    const qsizetype at = s->InsertPoint();
    // Only non-key lines follow the insertion point: no index moves.
    s->lines.insert(s->lines.begin() + at, Line::New(text, lineBreak));
    s->keys.InsertFirst(key.view(), key.hash(), static_cast<uint32_t>(at), s->KeyNames());
    s->lastKey = std::max(s->lastKey, at);
    return true;
}

bool KeyRemoval::Add(const Name& key) {
    // Lines are matched by the spelling found in the file, so Finish's per-line lookup through
    // gone_ finds every line of the key. A second Add of the same key returns false, so the
    // journal records it once.
    const uint32_t at = section_.keys.Find(key, section_.KeyNames());
    if (at == NameTable::kNone) return false;
    const View spelled = ParseLine(section_.lines[at].Text()).name;
    const uint32_t hash = NameHash(spelled);
    if (gone_.Find(spelled, hash, section_.KeyNames()) != NameTable::kNone) return false;
    gone_.InsertFirst(spelled, hash, at, section_.KeyNames());
    any_ = true;
    return true;
}

bool KeyRemoval::Finish() {
    if (!any_) return false;
    std::vector<Line>& lines = section_.lines;
    // Which lines go is settled before any moves: the names looked up stand in them.
    std::vector<bool> goes(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine p = ParseLine(lines[i].Text());
        goes[i] = p.kind == LineKind::Key &&
                  gone_.Find(p.name, NameHash(p.name), section_.KeyNames()) != NameTable::kNone;
    }
    size_t to = 0;
    // The compaction is stable: the remaining lines keep their order.
    for (size_t i = 0; i < lines.size(); ++i)
        if (!goes[i]) {
            if (to != i) lines[to] = std::move(lines[i]);
            ++to;
        }
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(to), lines.end());
    gone_.Clear();
    any_ = false;
    // Every line after a removed one has moved, so the key table and lastKey are rebuilt.
    section_.Reindex();
    return true;
}

bool Document::DeleteKey(const Name& name, const Name& key) {
    Section* s = FindSection(name);
    if (!s) return false;
    KeyRemoval removal(*s);
    // A single delete is a removal of one key.
    return removal.Add(key) && removal.Finish();
}

bool Document::EraseSection(const Name& name) {
    const Section* found = FindSection(name);
    if (!found) return false;
    // Copied because the erase destroys the header this name views. Every section of that name
    // goes, not only the indexed one.
    const std::string spelled(found->Name());   // the sections go, and their text with them
    // Starts at 1: section 0 has no header and never goes.
    sections.erase(std::remove_if(sections.begin() + 1, sections.end(),
                                  [&](const Section& s) { return SameName(s.Name(), spelled); }),
                   sections.end());
    ReindexSections();
    return true;
}

void Document::Write(const Name& section, const Name& key, std::string&& value, const HowWritten& how) {
    FileValue before;
    // The journal records only what Set changed, with what the document held for the key before.
    if (Set(section, key, value, &before)) journal.Set(section, key, std::move(value), std::move(before), how);
}

void Document::Delete(const Name& section, const Name& key) {
    if (DeleteKey(section, key)) journal.DeleteKey(section, key);
}

void Document::Delete(const Name& section, const QStringList& keys) {
    Section* s = FindSection(section);
    if (!s) return;
    KeyRemoval removal(*s);
    for (const QString& k : keys) {
        const Name key(k, Name::KeyName);
        // Each key enters the journal as it is added; the one Finish below removes the lines of
        // all of them.
        if (removal.Add(key)) journal.DeleteKey(section, key);
    }
    removal.Finish();
}

void Document::Erase(const Name& section) {
    if (EraseSection(section)) journal.EraseSection(section);
}

QByteArray Document::Serialize() const {
    QByteArray out = Serialize(encoding, false);
    const bool byLine = encoding == FileEncoding::Gb18030 || encoding == FileEncoding::MixedUtf8;
    // Sliced past the byte order mark, so the mark is not judged as UTF-8.
    if (byLine && IsValidUtf8(QByteArrayView(out).sliced(mark.size()))) out = Serialize(FileEncoding::Utf8, true);
    return out;
}

QByteArray Document::Serialize(FileEncoding as, bool allAsText) const {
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
        // For example, "a" ending in CR followed by an empty line ending in LF would read back as
        // "a\r\n" with the blank line gone; writing CRLF gives "a\r\n\n".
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
    // The last line gets only its own break, since no line follows to take the file's break.
    breakBefore(nullptr);
    out.append(tail);
    return out;
}

int Document::Save(const LockWait& wait, const std::function<void()>& probe) {
    // Returns before taking the lock.
    if (readError) return readError;
    FileLock lock;
    if (const int err = lock.Take(nativePath, wait)) return err;
    if (probe) probe();
    // A file made read-only is kept as it is, also by root.
    if (!lock.Created() && ((lock.Locked().st_mode & 0222) == 0 ||
                            (::faccessat(AT_FDCWD, nativePath.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES)))
        return kReadOnly;
    // In step when the locked file matches the last stamp, or when the lock created it and none
    // existed at the last look.
    const bool inStep =
        FileStamp::OfOpen(lock.Fd(), lock.Locked()) == stamp || (lock.Created() && !stamp.exists);
    if (!inStep) {
        // Reading through the locked descriptor reads exactly the file that is locked, and the
        // journal is then made again on it.
        Reload(lock.Fd());
        if (readError) return readError;
    }
    FileStamp written;   // its generation, read before it is renamed into place
    const int err = WriteFileAtomically(nativePath, Serialize(), [&](int fd) { written.TakeGeneration(fd); });
    if (err) return err;
    // Cleared only after the write succeeds, so a failed write keeps every change for the next
    // attempt.
    journal.Clear();
    // The path now names the new file: stat gives its times, and the generation comes from the
    // written descriptor.
    stamp = FileStamp::OfPath(nativePath);
    stamp.hasGeneration = written.hasGeneration;
    stamp.generation = written.generation;
    ++counters.writes;
    return 0;
}

int Document::Attempt(const LockWait& wait, const std::function<void()>& probe) {
    // A failed read is tried again first, so a file that has become readable can be saved.
    if (readError) Refresh(false);   // a save runs only while writes are not held
    int err;
    try {
        err = Save(wait, probe);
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

}  // namespace platform::ini
