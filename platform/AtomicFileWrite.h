#pragma once
// Replacing a file's contents so that a reader sees the old file or the new
// one, never a part: a temporary file beside the target, written, synced and
// renamed over it.

#include <QByteArray>
#include <functional>

namespace platform {

// The temporary file is created readable and writable by its owner only and
// keeps that mode while it is written; then it takes the target's mode and
// owner (a new target: the mode a new file gets under the umask), is synced
// and renamed over the target. 0, or the errno of the failed step; on failure
// the target is untouched and the temporary file removed. written is called
// with the temporary file's descriptor once it holds the data, before it
// takes the target's mode (tests look at the file there). After a write, the
// temporary files a killed write left beside the target are removed (see
// below).
int WriteFileAtomically(const QByteArray& target, const QByteArray& data,
                        const std::function<void(int fd)>& written = {});

// Removes the temporary files "<target>.tmp<pid>.<n>" beside the target
// whose process no longer runs. A file of a running process (this one
// included), or of one whose state cannot be told, stays, and so does every
// file of another name.
void RemoveStaleTemporaries(const QByteArray& target);

}  // namespace platform
