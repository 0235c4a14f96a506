#pragma once
// Settings and language files in the Windows profile format: "[Section]"
// lines, then "key=value" lines.
//
// Every IniFile object on one file shares one in-memory document, so each
// read sees every earlier write at once, also in an operation that opens a
// second object inside the first. The document goes to disk (temporary file,
// fsync, rename) when the outermost object of the file is destroyed, and
// only if something changed: one write per operation. A file changed on disk
// since it was read is read again when the next outermost object is created,
// with the changes not yet saved made again on it. Keep an object for one
// operation only: nothing reaches the disk while one object of the file is
// alive.
//
// Two programs on one file: a save locks the file itself (flock, so no lock
// file stands beside it) for its read-change-write. When another program
// saved the file since this document was in step with it, the save reads
// the file as it is and makes this document's changes (every set, delete
// and erase that changed it, as their callers gave them) again on it before
// writing: each operation's changes land on the file's latest contents, and
// no change of another program is undone. A save waits at most kLockWait
// for another program that holds the file, then tells it as a file that
// cannot be written and keeps the changes.
//
// A save that fails begins an incident: it is told once, the changes stay
// in memory, and until a save succeeds again no save waits for another
// program's lock; the main loop tries again every kRetryInterval, without
// waiting, and the changes land as soon as the file can be written. A later
// failure after a success is a new incident. The notice is in Simplified
// Chinese, then English, unless the program installed its wording in the
// window language (SetNoticeWording). A file that is not a regular file (a
// pipe, socket, device or folder) is never opened blocking, read or
// written; a file with no write permission for this program, or with no
// write bit at all, is never replaced (told as read-only).
//
// A value the file already holds, as last read, is no loss: one changed and
// changed back, an integer or a flag the file holds in another spelling
// ("00" for 0; a key the file lacks is a change), or an as-read write
// (below) of what a read of the file's value gives, also one the start
// corrected within its range. It still
// lands with the operation's other changes, but a save holding only such
// values never waits for another program's lock, and its failure is neither
// an incident nor told, unless the file could not be read at all (the
// program then runs on its defaults, which the operator is told once). A
// later as-read write never makes an ordinary write's other value no loss;
// a delete or an erase is always a change, and so is any set after it.
//
// Once the program ends (platform/ProgramEnd: a stop signal, the main
// window's close), saves only try the lock and tell nothing: SaveUnsaved
// then makes the close's one wait, after the windows have gone (over by the
// end's deadline, 5 s after the end began), and gives back what is still not
// saved. A stop signal that comes during a wait for another program's lock
// ends that wait at its next try. After a fatal
// error no file is created or written: changes stay in memory and nothing
// is reported.
//
// Names are compared without regard to ASCII case; blanks and tabs around
// names and values, and one pair of matching quotes around a value, are
// dropped on read; the first of duplicate keys or sections is the one read
// and written; comments, unknown lines and their order survive a write.
// A file that is valid UTF-8 is UTF-8. A file that is not is read line by
// line, each line UTF-8 or GB18030 by the rule in platform/TextEncoding.h. A
// file with a UTF-16 byte order mark is UTF-16 and stays UTF-16 with its
// mark. A line an operation did not change is written back byte for byte as
// it was read; new and changed lines are written in the file's encoding
// (UTF-8 for a new file) so that they read back as written. No two line
// breaks ever join into one: a lone CR that comes to stand just before a
// blank line ending in LF (a line added before that blank line, or the one
// between them deleted) is written as CR LF. Reads go on from memory while
// the file cannot be written. A save short of memory is told the same way,
// and the file stays as it was.
//
// The document holds the file's bytes in one buffer; its lines are views
// into it, and names are found through a hash that folds ASCII case as it
// goes, so a read allocates nothing but the string it returns.
//
// Where the parts are (namespace platform::ini): the names, line parsing and
// the name table in IniNames; the journal of changes made again on a newer
// file in IniJournal; lines, sections and the document (read, change, save)
// in IniDocument; the file's stamp in FileStamp and its lock in FileLock, why
// a file failed in FileErrors, the notices' texts in SettingsNoticeTexts.
// This class holds one document per file, tells failed saves and tries them
// again.

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <vector>

#include "platform/FileErrors.h"

namespace platform {

namespace ini {
struct HowWritten;
struct Document;
}

class IniFile {
public:
    explicit IniFile(const QString& path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    QString FileName() const;

    // At most 2047 bytes (UTF-8) of the value; a missing key gives def
    // without its trailing blanks.
    QString ReadString(const QString& section, const QString& ident, const QString& def) const;
    // An optional sign and decimal digits within 32 bits, else def.
    int ReadInteger(const QString& section, const QString& ident, int def) const;
    // ReadInteger(def ? 1 : 0) != 0.
    bool ReadBool(const QString& section, const QString& ident, bool def) const;

    // CR, LF and NUL are removed from the value, so a value never adds lines.
    void WriteString(const QString& section, const QString& ident, const QString& value);
    void WriteInteger(const QString& section, const QString& ident, int value);
    void WriteBool(const QString& section, const QString& ident, bool value);   // "1" / "0"
    // As-read writes, by a caller that reads the key with def (an integer
    // also kept within [min, max]): stored as any write is, but while every
    // write of the key since the last save was one of these, a value that
    // such a read of the file already gives loses nothing (see above).
    void WriteInteger(const QString& section, const QString& ident, int value, int def);
    void WriteInteger(const QString& section, const QString& ident, int value, int def, int min, int max);
    void WriteBool(const QString& section, const QString& ident, bool value, bool def);

    // A "[section]" line is present (also with no keys under it).
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;
    // Key names of the section in file order, each name once, as spelled
    // first; each one finds its key, also one that starts with U+FEFF or
    // holds NUL.
    QStringList ReadSection(const QString& section) const;
    // Section names in file order, each name once, as spelled first.
    QStringList ReadSections() const;
    // Removes every line of that key in the section.
    void DeleteKey(const QString& section, const QString& ident);
    // DeleteKey for each of the keys, in one pass over the section (many
    // keys of a large section in the time of one).
    void DeleteKeys(const QString& section, const QStringList& idents);
    // Removes every section of that name with all its lines.
    void EraseSection(const QString& section);

    // Creates an empty file when none exists; false when it cannot.
    static bool EnsureExists(const QString& path);

    // How long a save waits for another program that holds the file.
    static constexpr std::chrono::milliseconds kLockWait{3000};
    // How often the main loop tries again to save changes that failed to save.
    static constexpr std::chrono::milliseconds kRetryInterval{500};

    // A file whose changes could not be saved, and why.
    struct Unsaved {
        QString path;
        int err = 0;   // an errno or a code of platform/FileErrors.h
    };
    // At close: every file with changes not yet on disk is saved once more,
    // all of them together in one wait of the end's (ProgramEnd::EndWait) of
    // at most kLockWait for another program's lock (only files holding a
    // change wait; a stop signal during the wait ends it for all, and it
    // ends by ProgramEnd::EndWaitsEndBy() at the latest).
    // Returns the files whose changes still could not be saved (none while
    // writes are held); values the file already gives are no loss and not
    // returned.
    static std::vector<Unsaved> SaveUnsaved();

    // How often this run read the file of that path from disk and wrote it
    // back; for tests and benchmarks.
    struct Counters {
        quint64 loads = 0;
        quint64 writes = 0;
    };
    static Counters CountersFor(const QString& path);

    // The last read of this file from disk failed: the file is there but
    // could not be read (a pipe or a folder in its place, no read
    // permission), and reads give their defaults.
    bool ReadFailed() const;

    // What the notice that a file cannot be written says, asked for when it
    // is given (path: the file's canonical path). The layer that knows the
    // window language installs it once that is known. Without one (or with
    // an empty function): the Simplified Chinese text, then the English one
    // (platform/SettingsNoticeTexts), captioned "警告 / Warning".
    struct Notice {
        QString text, caption;
    };
    using NoticeWording = std::function<Notice(const QString& path, int err)>;
    static void SetNoticeWording(NoticeWording wording);

    // For tests: runs as each save begins, holding the file's lock, before
    // the document is put into bytes; what it throws, the save meets
    // (std::bad_alloc: short of memory).
    static void SetSaveProbe(std::function<void()> probe);
    // For tests: runs once in a save that finds the file locked by another
    // program, as it begins to wait (never in a save that only tries).
    static void SetLockWaitProbe(std::function<void()> probe);

private:
    void WriteNumber(const QString& section, const QString& ident, const ini::HowWritten& how);

    QString fileName_;
    ini::Document* doc_;
};

}  // namespace platform
