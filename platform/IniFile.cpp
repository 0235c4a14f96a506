#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <climits>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/FatalHandOff.h"
#include "platform/FileErrors.h"
#include "platform/FileLock.h"
#include "platform/IniDocument.h"
#include "platform/IniNames.h"
#include "platform/ProgramEnd.h"
#include "platform/Seams.h"
#include "platform/SettingsNoticeTexts.h"

namespace platform {

using ini::LineKind;
using ini::Name;
using ini::NameHash;
using ini::ParsedLine;
using ini::ParseInt32;
using ini::ParseLine;
using ini::Section;
using ini::ToQString;
using ini::View;

namespace {

// A save while an incident lasts only tries the lock.
constexpr std::chrono::milliseconds kNoWait{0};

QString CanonicalPath(const QString& path) {
    QFileInfo fi(path);
    QString c = fi.canonicalFilePath();
    if (!c.isEmpty()) return c;
    QString dir = QFileInfo(fi.absolutePath()).canonicalFilePath();
    if (!dir.isEmpty()) return dir + u'/' + fi.fileName();
    return QDir::cleanPath(fi.absoluteFilePath());
}

std::mutex& DocumentsLock() {
    static std::mutex m;
    return m;
}

// One document per canonical path, kept for the whole run.
QHash<QString, std::shared_ptr<ini::Document>>& Documents() {
    static QHash<QString, std::shared_ptr<ini::Document>> docs;
    return docs;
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

std::mutex& NoticeWordingLock() {
    static std::mutex lock;
    return lock;
}

IniFile::NoticeWording& NoticeWordingSource() {
    static IniFile::NoticeWording wording;
    return wording;
}

IniFile::Notice NotSavedNotice(const QString& path, int err) {
    IniFile::NoticeWording wording;
    {
        std::lock_guard<std::mutex> lock(NoticeWordingLock());
        wording = NoticeWordingSource();
    }
    if (wording) return wording(path, err);
    // Before the window language is known: both languages.
    const LanguageTexts texts = NotSavedNoticeTexts(path, err), caption = WarningCaptionTexts();
    return {texts.simplified + QStringLiteral("\n\n") + texts.english,
            caption.simplified + QStringLiteral(" / ") + caption.english};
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
        // From a stop or the close on, the close saves what is left.
        if (ProgramEnd::SettingsSavesWaitAndTell()) {
            for (const std::shared_ptr<ini::Document>& doc : std::as_const(Documents())) {
                if (!doc->failing || !doc->Dirty()) continue;
                // An operation under way saves when it ends.
                if (doc->users > 0 || doc->Attempt({}, SaveProbe()) != 0) pending = true;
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
    std::shared_ptr<ini::Document>& slot = Documents()[canonical];
    if (!slot) {
        slot = std::make_shared<ini::Document>();
        slot->path = canonical;
        slot->nativePath = QFile::encodeName(canonical);
    }
    doc_ = slot.get();
    // Counted once read: a read that fails leaves no object behind.
    if (doc_->users == 0) doc_->Refresh(ProgramEnd::SettingsWritesHeld());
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
            if (--doc_->users > 0 || !doc_->Dirty() || ProgramEnd::SettingsWritesHeld()) return;
            // One wait for another program's lock per incident, and only for
            // a change: while saves fail, and once the program ends (the
            // close waits once, after its window has gone), the window never
            // waits. A stop signal during the wait ends it.
            const bool waits = ProgramEnd::SettingsSavesWaitAndTell() && !doc_->failing && doc_->journal.HoldsChange();
            const LockWait wait{waits ? kLockWait : kNoWait, LockWaitProbe(), ProgramEnd::StopAfterNow()};
            err = doc_->Attempt(wait, SaveProbe());
            if (err == 0) return;
            // What a close leaves unsaved the close tells, also after a stop
            // signal; a save of values that reads already gave loses nothing.
            if (!ProgramEnd::SettingsSavesWaitAndTell() || !doc_->FailureMatters()) return;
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
            const Notice notice = NotSavedNotice(doc_->path, err);
            messages().Notify(notice.text, notice.caption);
        } catch (const std::bad_alloc&) {
            // Not told: the next failed save tries again.
            std::lock_guard<std::mutex> lock(DocumentsLock());
            doc_->reported = false;
        }
    } catch (...) {
        ThrowOnMainLoop(std::current_exception());
    }
}

void IniFile::SetSaveProbe(std::function<void()> probe) {
    std::lock_guard<std::mutex> lock(DocumentsLock());
    SaveProbe() = std::move(probe);
}

void IniFile::SetLockWaitProbe(std::function<void()> probe) {
    std::lock_guard<std::mutex> lock(DocumentsLock());
    LockWaitProbe() = std::move(probe);
}

void IniFile::SetNoticeWording(NoticeWording wording) {
    std::lock_guard<std::mutex> lock(NoticeWordingLock());
    NoticeWordingSource() = std::move(wording);
}

bool IniFile::ReadFailed() const {
    std::lock_guard<std::mutex> lock(DocumentsLock());
    return doc_->readError != 0;
}

QString IniFile::FileName() const { return fileName_; }

QString IniFile::ReadString(const QString& section, const QString& ident, const QString& def) const {
    const Name s(section, Name::SectionName), k(ident, Name::KeyName);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    View value;
    if (!doc_->Value(s, k, &value)) return ini::TruncatedUtf8(ini::TrimmedRight(def));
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
    std::string v = ini::CleanValue(value);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    doc_->Write(s, k, std::move(v));
}

void IniFile::WriteInteger(const QString& section, const QString& ident, int value) {
    WriteNumber(section, ident, {ini::HowWritten::Kind::Integer, false, value, 0, INT_MIN, INT_MAX});
}

void IniFile::WriteBool(const QString& section, const QString& ident, bool value) {
    WriteNumber(section, ident, {ini::HowWritten::Kind::Bool, false, value ? 1 : 0, 0, 0, 1});
}

void IniFile::WriteInteger(const QString& section, const QString& ident, int value, int def) {
    WriteNumber(section, ident, {ini::HowWritten::Kind::Integer, true, value, def, INT_MIN, INT_MAX});
}

void IniFile::WriteInteger(const QString& section, const QString& ident, int value, int def, int min, int max) {
    WriteNumber(section, ident, {ini::HowWritten::Kind::Integer, true, value, def, min, max});
}

void IniFile::WriteBool(const QString& section, const QString& ident, bool value, bool def) {
    WriteNumber(section, ident, {ini::HowWritten::Kind::Bool, true, value ? 1 : 0, def ? 1 : 0, 0, 1});
}

void IniFile::WriteNumber(const QString& section, const QString& ident, const ini::HowWritten& how) {
    const Name s(section, Name::SectionName), k(ident, Name::KeyName);
    std::string v = std::to_string(how.value);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    doc_->Write(s, k, std::move(v), how);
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

void IniFile::DeleteKeys(const QString& section, const QStringList& idents) {
    const Name name(section, Name::SectionName);
    std::lock_guard<std::mutex> lock(DocumentsLock());
    doc_->Delete(name, idents);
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
    if (ProgramEnd::SettingsWritesHeld()) return false;
    int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::vector<IniFile::Unsaved> IniFile::SaveUnsaved() {
    std::vector<Unsaved> unsaved;
    std::lock_guard<std::mutex> lock(DocumentsLock());
    if (ProgramEnd::SettingsWritesHeld()) return unsaved;
    // One wait of the end's for all the files, and only for changes: values
    // that reads already gave are tried once and lose nothing when refused.
    // A stop signal that cuts the wait short ends it for every file: each
    // later one gives up at its first try. The wait also ends when the
    // end's waits do.
    const ProgramEnd::EndWait endWait(kLockWait, ProgramEnd::EndWait::Cut::ByALaterStop);
    const auto over = [&endWait] { return !endWait.GoesOn(); };
    for (const std::shared_ptr<ini::Document>& doc : std::as_const(Documents())) {
        if (!doc->Dirty() || doc->users > 0) continue;
        const bool change = doc->journal.HoldsChange();
        const LockWait wait{change ? std::max(endWait.Left(), kNoWait) : kNoWait, LockWaitProbe(), over};
        const int err = doc->Attempt(wait, SaveProbe());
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
