#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the fuzz targets share: each input becomes a file, as the game meets
// it, in a scratch folder of the process that is removed when it ends.
namespace ztk_fuzz {

// Also the user data folder (XDG_DATA_HOME) from the first call on, and the
// audio goes to SDL's dummy driver.
const std::string& ScratchFolder();

// Writes the input to the scratch file `name` (folders made as needed) and
// returns its full path.
std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size);

}  // namespace ztk_fuzz
