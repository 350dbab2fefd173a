#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

// The save file on disk, read from its start and replaced whole. A
// replacement is written to a temporary file beside the file, flushed to the
// disk, renamed over the file and its folder flushed, so a crash or a power
// loss at any moment leaves the old or the new file whole. A file that is a
// symbolic link keeps its link: the file it leads to is what gets replaced.
// What the path leads to when that is not a regular file (a folder, a device,
// a FIFO, a socket) is neither read nor replaced.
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

    // The failure of a read or a save whose path leads to something other
    // than a regular file; every other failure is an errno.
    static const int kNotARegularFile = -1;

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
    // last replacement are not written again while the file holds them.
    int Replace(const std::string& bytes);

    // A save killed between writing and renaming leaves its temporary file,
    // whose name no person would give a file: only such names are removed.
    void RemoveLeftoverTemporaryFiles() const;

    // The words for a failure of Read or Replace, for a line about this file.
    std::string Reason(int error) const;

  private:
    std::string m_path;
    std::string m_lastBytes;
};
