#pragma once

#include <string>

// Keeps a second copy of the game off a data folder that a first copy uses,
// so that neither overwrites the other's progress: an advisory lock on a file
// in the folder, held while this object lives, and in any case until the
// process ends (the game's ends without destructors).
class InstanceLock {
  public:
    // Locks the file "instance.lock" in `folder` (which ends with a
    // separator). With no folder there is nothing to protect and nothing is
    // locked. When another process holds the lock, one line names the folder.
    // When the lock file cannot be opened or locked otherwise, or is not a
    // regular file (a link among them, wherever it leads), one line says so
    // and the game plays on unguarded; nothing is made or opened through it.
    explicit InstanceLock(const std::string& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // The lock this process holds on `folder`, if any.
    static InstanceLock* OnFolder(const std::string& folder);

    // True when another copy of the game holds the folder: this one must
    // neither read nor write there.
    bool HeldByAnotherCopy() const { return m_heldByAnotherCopy; }

    // Asked before every save, once the folder is there: when the folder was
    // removed (and perhaps made anew by another copy), the lock file is no
    // longer the one held, and the lock is taken again. False when another
    // copy holds it now, which one line says: this copy must save no more.
    bool Renew();

  private:
    std::string LockPath() const;
    void Take(bool renewing);
    bool StillHeld() const;

    std::string m_folder;
    int m_fd;
    bool m_heldByAnotherCopy;
};
