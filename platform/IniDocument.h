#pragma once
// One settings file in memory: its lines, its sections and the document
// that reads, changes, serialises and saves them. The file's bytes stand in
// one buffer; a line as read is a view into it and goes back byte for byte.
// A save locks the file (platform/FileLock), makes the journal's changes
// again on a file another program saved meanwhile (platform/IniJournal) and
// writes it atomically. platform/IniFile shares one document per file among
// its objects and guards it with its lock.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileLock.h"
#include "platform/FileStamp.h"
#include "platform/IniFile.h"
#include "platform/IniJournal.h"
#include "platform/IniNames.h"
#include "platform/TextEncoding.h"

namespace platform::ini {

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

// Deletions of keys of one section, gathered and then made in one pass over
// its lines: what DeleteKey does for each of them, without a pass per key.
// The section's lines stay where they are until Finish.
class KeyRemoval {
public:
    explicit KeyRemoval(Section& section) : section_(section) {}
    // The key's lines are to go; false when the section holds no line of
    // it, or it was added already.
    bool Add(const Name& key);
    // Removes every line of the added keys and indexes the section again;
    // false when none was added.
    bool Finish();
    const Section& Of() const { return section_; }

private:
    Section& section_;
    NameTable gone_;   // the added keys, by the first line of each
    bool any_ = false;
};

struct Document {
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

    void Clear();

    bool Dirty() const { return !journal.Empty(); }
    // A failed save is told when it keeps a change from the file, or when
    // the file could not be read: the program then runs on its defaults.
    // A save of values that the file as last read already gives (the same
    // value, or what an as-read write's read of it gives) loses nothing.
    bool FailureMatters() const { return readError != 0 || journal.HoldsChange(); }

    // The file as it is on disk (from fd when one is open on it), with the
    // changes not yet saved made again on it; the journal's sets take what
    // this file gives for their keys first. Should it fail half-way, the
    // next operation reads it again.
    void Reload(int fd = -1);
    void Read(int fd);
    // Every line first, then each section's lines moved into a vector of
    // their own and indexed, both sized once.
    void Parse();
    void ReindexSections();

    // Before the outermost object of an operation: read the file again when it
    // changed on disk, and make the changes not yet saved again on it. The
    // first read also removes what killed saves left beside the file, unless
    // writes are held (after a fatal error nothing more reaches the disk).
    void Refresh(bool writesHeld);

    Section* FindSection(const Name& name);
    const Line* FindLine(const Name& section, const Name& key);

    // The value of a key as a read gives it; false when the key is missing.
    bool Value(const Name& section, const Name& key, View* value);

    // The three changes, as a caller makes them and as the journal makes
    // them again; true when the document changed. A set that changes the
    // document tells in `before` what it held for the key.
    bool Set(const Name& section, const Name& key, View value, FileValue* before = nullptr);

    // Removes every line of that key in the section.
    bool DeleteKey(const Name& name, const Name& key);
    // Removes every section of that name with all its lines.
    bool EraseSection(const Name& name);

    // A caller's changes: made, and kept in the journal when they changed
    // the document, a set with what the file gave for its key and how it
    // was written.
    void Write(const Name& section, const Name& key, std::string&& value, const HowWritten& how = {});
    void Delete(const Name& section, const Name& key);
    // Delete for each of the keys, in one pass over the section.
    void Delete(const Name& section, const QStringList& keys);
    void Erase(const Name& section);

    // Lines as read go back byte for byte, line breaks included (but see
    // below); new and changed lines in the file's encoding. A file read line
    // by line that would come out valid UTF-8 as a whole would be read as
    // UTF-8 next time: it is written all in UTF-8, each line as its text.
    QByteArray Serialize() const;
    QByteArray Serialize(FileEncoding as, bool allAsText) const;

    // Under the file's lock: when another program saved the file since this
    // document was in step with it, its contents are read and the changes
    // made again on them; then the document is written. 0, the errno of the
    // failed step, or a code of platform/FileErrors.h. Short of memory it throws
    // std::bad_alloc with the file unchanged and the changes kept.
    int Save(const LockWait& wait, const std::function<void()>& probe);

    // One attempt to put the changes on disk, waiting for another program's
    // lock as `wait` says. A file that could not be read is looked at again
    // first. Short of memory counts as ENOMEM. A success ends the incident;
    // a failure that matters begins one or goes on with it.
    int Attempt(const LockWait& wait, const std::function<void()>& probe);
};

}  // namespace platform::ini
