// A test-parameter file of any content, read and asked for its values.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "TespParamReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = ztk_fuzz::WriteScratchFile("ztk_test_param.param", data, size);
    TespParamReader reader(path);
    reader.Read();
    for (const char* section : {"", "car", "CAR1", "world"}) {
        for (const char* key : {"", "speed", "a", "impulse"}) reader.GetParam(section, key);
    }
    return 0;
}
