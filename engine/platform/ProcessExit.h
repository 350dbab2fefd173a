#pragma once

namespace cocos2d {

// Ends the process with the given status from inside the loop: output is
// flushed, the delegate is not destroyed.
[[noreturn]] void ccExitProcess(int status);

}  // namespace cocos2d
