#pragma once

namespace cocos2d {

// Opens each of the descriptors 0, 1 and 2 that the process was started
// without on /dev/null (0 for reading, 1 and 2 for writing); called first
// thing, before anything opens a file. Left closed, they would go to the next
// files opened: the lines of stderr would land in the lock file, a save or the
// display's connection. False, after one line, when /dev/null cannot be
// opened: the game must not start.
bool ccOpenStandardDescriptors();

}  // namespace cocos2d
