#pragma once

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <functional>
#include <string>

// The save file on disk, read from its start and replaced whole. A
// replacement is written to a temporary file beside the file, flushed to the
// disk, renamed over the file and its folder flushed, so a crash or a power
// loss at any moment leaves the old or the new file whole. A file that is a
// symbolic link keeps its link: the file it leads to is what gets replaced.
class ProgressFile {
  public:
    // The steps of a read and of a save, as the step hook sees them. `Save` is
    // a save the store is asked for, whether it writes the file or not.
    enum class Step { Save, Open, Read, Create, Write, Sync, Rename, SyncFolder };

    // Called before every step; 0 lets the step run, an errno fails it with
    // that reason. Tests set it to end the process or to fail a step at will.
    using StepHook = std::function<int(Step)>;
    static void SetStepHook(StepHook hook);
    // What the hook answers for `step`; 0 without a hook.
    static int AtStep(Step step);

    // What a read found: `error` is 0 or the reason the file could not be
    // opened or read (ENOENT: there is no file).
    struct ReadResult {
        int error;
        off_t fileSize;
        size_t bytesRead;
    };

    explicit ProgressFile(std::string path);

    // Reads the file's first bytes, as many as `capacity` or the file has.
    ReadResult Read(unsigned char* bytes, size_t capacity) const;

    // Replaces the file with `bytes`; 0, or the reason it failed, which leaves
    // the old file in place and no temporary file. Bytes equal to those of the
    // last replacement are not written again while the file is still the one
    // that replacement left.
    int Replace(const std::string& bytes);

    // A save killed between writing and renaming leaves its temporary file.
    void RemoveLeftoverTemporaryFiles() const;

  private:
    bool StillHoldsLastReplacement(const std::string& target) const;
    void RememberReplacement(const std::string& target, const std::string& bytes);

    // What identifies the file the last replacement left: another program's
    // write or removal changes one of them.
    struct Identity {
        dev_t device;
        ino_t inode;
        off_t size;
        timespec modified;
    };

    std::string m_path;
    std::string m_lastBytes;
    Identity m_lastIdentity;
};
