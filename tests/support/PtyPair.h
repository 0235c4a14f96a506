#pragma once
// A pseudo-terminal pair standing in for a serial device: the program opens
// the slave path as its "device"; the test (or a simulated board) works the
// master side.

#include <QByteArray>
#include <QString>
#include <string>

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
    // Reads what the program sent: everything until no byte came for silenceMs,
    // or until deadlineMs have passed in all.
    QByteArray ReadUntilSilence(int silenceMs = 200, int deadlineMs = 5000);
    // Reads until count bytes are there or deadlineMs have passed.
    QByteArray ReadCount(int count, int deadlineMs = 5000);
    // Reads as many bytes as the hex text `expected` stands for, as hex text.
    std::string ReadHexLike(const std::string& expected, int deadlineMs = 2000);

    // The far side goes away: the slave sees a hang-up.
    void CloseMaster();

private:
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
};

}  // namespace testsupport
