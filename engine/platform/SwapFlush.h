#pragma once

namespace cocos2d {

// Called after every buffer swap. The offscreen video driver's swap hands
// nothing to Mesa, which then keeps every frame's commands (about half a
// megabyte a race frame); there the frame is flushed instead. Elsewhere the
// swap does it and this does nothing.
void FlushWhereSwapDoesNot();

}  // namespace cocos2d
