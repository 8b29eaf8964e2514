/*
 * A ring buffer addressed by clip frame number: Append and Read both map frame f to slot f %
 * m_capacity, while m_end and m_size tell which frames are valid.
 */
#include "engine/audio/AudioStreamWindow.h"

#include <algorithm>

namespace Engine {

AudioStreamWindow::AudioStreamWindow(int channels, int capacity)
    : m_channels(std::max(channels, 1)),
      m_capacity(std::max(capacity, 1)),
      m_ring(static_cast<size_t>(m_capacity) * m_channels) {}

void AudioStreamWindow::Clear() {
    m_end = 0;
    m_size = 0;
}

void AudioStreamWindow::Append(int64_t first, const int16_t* frames, int count) {
    if (count <= 0)
        return;
    // The m_size test lets an empty window start at whatever frame comes first.
    if (first != m_end || m_size == 0) {
        m_size = 0;
        m_end = first;
    }
    // Only the newest m_capacity frames can stay; they go in as at most two runs around the ring's end.
    const int skip = std::max(count - m_capacity, 0);
    for (int i = skip; i < count;) {
        // With capacity 10, five frames from frame 8 go in as a run of 2 at slot 8, then a run of
        // 3 at slot 0.
        const auto at = static_cast<int>((first + i) % m_capacity);
        const int run = std::min(count - i, m_capacity - at);
        std::copy_n(frames + static_cast<size_t>(i) * m_channels, static_cast<size_t>(run) * m_channels,
                    m_ring.begin() + static_cast<std::ptrdiff_t>(at) * m_channels);
        i += run;
    }
    m_end = first + count;
    m_size = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(m_size) + count, m_capacity));
}

bool AudioStreamWindow::Read(int64_t first, int count, int channel, float* out) const {
    constexpr float kScale = 1.0f / 32767.0f;
    bool all = true;
    const int64_t from = begin();
    for (int i = 0; i < count; ++i) {
        const int64_t f = first + i;
        // Missing frames still write a zero, so `out` is filled completely even when the result is
        // false.
        if (f < from || f >= m_end || channel < 0 || channel >= m_channels) {
            out[i] = 0.0f;
            all = false;
            continue;
        }
        out[i] = m_ring[static_cast<size_t>(f % m_capacity) * m_channels + channel] * kScale;
    }
    return all;
}

}  // namespace Engine
