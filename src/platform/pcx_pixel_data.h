// The decoded bytes of a PCX file's pixel data, line after line: run-length
// encoded data expanded, stored data as it is.
#pragma once

#include "platform/pcx_byte_stream.h"

namespace quorvel::picture_detail {

class PcxPixelData {
public:
    PcxPixelData(PcxByteStream& bytes, bool runLengthEncoded) : bytes_(bytes), runLengthEncoded_(runLengthEncoded) {}

    // Fills `out` with the next `count` bytes of the planes' lines; false when
    // the data ends first. A run may go on past the end of a line or a plane,
    // as writers use it: what is left of it starts the next call. A run still
    // going at the end of the picture is cut there.
    bool Fill(unsigned char* out, qsizetype count);

private:
    bool FillFromRuns(unsigned char* out, qsizetype count);
    void StartRun(int countByte, int value);
    // Writes what is left of the current run, up to `end`; returns where it stopped.
    unsigned char* ContinueRun(unsigned char* out, unsigned char* end);

    PcxByteStream& bytes_;
    const bool runLengthEncoded_;
    int runValue_ = 0;
    qsizetype runLeft_ = 0;
};

}  // namespace quorvel::picture_detail
