#pragma once
// A pseudo-terminal pair standing in for a serial device: the program opens
// the slave path as its "device"; the test (or a simulated board) works the
// master side.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <string>
#include <sys/types.h>

namespace testsupport {

class PtyPair {
public:
    PtyPair();   // fails the current test when no pair can be made
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool Ok() const { return master_ >= 0; }
    QString SlavePath() const { return slavePath_; }
    int MasterFd() const { return master_; }
    int SlaveFd() const { return slave_; }   // kept open so the pair outlives the link's opens

    // Writes all bytes to the master (the device "receives" them).
    bool Write(const QByteArray& bytes);
    // Reads what the program sent. When the program's link on the slave is
    // known (see LineRest.h), first everything that link has handed over so
    // far, however long its writer takes; then on until no byte came for
    // silenceMs, or until deadlineMs have passed in all.
    QByteArray ReadUntilSilence(int silenceMs = 200, int deadlineMs = 5000);
    // Reads until count bytes are there or deadlineMs have passed.
    QByteArray ReadCount(int count, int deadlineMs = 20000);
    // Reads as many bytes as the hex text `expected` stands for, as hex text.
    std::string ReadHexLike(const std::string& expected, int deadlineMs = 20000);
    // What a closed link or an ended program sent: every byte of the hex
    // text `expected`, however late the line hands it over, and nothing
    // more in silenceMs (fails the current test otherwise).
    void ExpectSentThenNothing(const std::string& expected, int silenceMs = 200);

    // The far side goes away: the slave sees a hang-up.
    void CloseMaster();

    // Traffic on the master: bytes taken from the program (read by the
    // methods above, or read and answered by a simulated board) and bytes
    // given to it (written).
    quint64 BytesTaken() const { return taken_; }
    quint64 BytesGiven() const { return given_; }
    // For a board on the master: reads without counting; the board counts
    // the bytes once it has answered them.
    ssize_t ReadUncounted(char* buf, size_t size);
    void NoteTaken(qsizetype count) { taken_ += quint64(count); }

private:
    std::atomic<quint64> taken_{0};
    std::atomic<quint64> given_{0};
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
};

}  // namespace testsupport
