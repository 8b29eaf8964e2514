#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// The last frames decoded from a stream, by their frame number in the clip: what the spectrum reads
// around the play position. Frames are appended in order; a gap or a step back starts the window
// afresh. Holds at most `capacity` frames.
class AudioStreamWindow {
public:
    AudioStreamWindow(int channels, int capacity);

    void Clear();
    // `count` interleaved frames starting at clip frame `first`.
    void Append(int64_t first, const int16_t* frames, int count);
    // Channel `channel` of frames [first, first + count) into out as floats (full scale 1); frames the
    // window does not hold read 0. True when it held them all.
    bool Read(int64_t first, int count, int channel, float* out) const;
    // One past the last frame held (where the next Append continues).
    int64_t end() const { return m_end; }
    int64_t begin() const { return m_end - m_size; }

private:
    int m_channels;
    int m_capacity;
    std::vector<int16_t> m_ring;  // m_capacity frames; frame f at (f % m_capacity)
    int64_t m_end = 0;
    int m_size = 0;
};

}  // namespace Engine
