/*
 * libFuzzer entry point that passes each input to the CSV line check.
 */
#include "FuzzTargets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    pelmora::fuzz::splitCsvInput(QByteArrayView(data, qsizetype(size)));
    return 0;
}
