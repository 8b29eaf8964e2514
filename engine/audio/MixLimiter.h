#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// A look-ahead peak limiter for a clip's samples with sounds mixed into them, before they become 16-bit.
// The gain is linked across channels and is the lower envelope of one "tent" per frame over the ceiling:
// it falls to ceiling / peak at the peak along a look-ahead ramp of kLookAheadSeconds per unit of gain and
// climbs back along a release ramp of kReleaseSeconds per unit, so nothing reaches full scale and the
// gain never jumps. Only frames inside a span where a sound is mixed in set a limit; where no limit is
// reached the samples are the sum's own rounding, bit for bit what they were without the limiter.
//
// The gain at a frame depends only on the sum from historyFrames() before it to lookAheadFrames() after
// it, so any range of frames can be rendered on its own and rendered again (a sound added later, the
// next stretch of the clip decoded) with the same result wherever what it depends on is the same.
class MixLimiter {
public:
    // The loudest sample the limited sum reaches: -0.3 dBFS.
    static constexpr float kCeiling = 0.966f;
    static constexpr double kLookAheadSeconds = 0.002;
    static constexpr double kReleaseSeconds = 0.15;
    // Frames [begin, end) that hold a mixed-in sound.
    struct Span {
        int64_t begin = 0;
        int64_t end = 0;
    };

    // At most maxHistoryFrames of history are needed: the release is shortened to fit (high rates).
    explicit MixLimiter(int sampleRate, int maxHistoryFrames = 1 << 30);

    // Frames of the sum a rendered frame depends on before and after it; equally, how far before a span
    // (look-ahead) and after it (history) rendered frames change when the span's sound changes.
    int historyFrames() const { return m_releaseFrames + kMargin; }
    int lookAheadFrames() const { return m_lookAheadFrames + kMargin; }

    // `sum` holds interleaved frames [first, first + frames) with `channels` channels, full scale 1; writes
    // frames [from, to) (within them) limited, as 16-bit, to `out`. Exact when the sum covers
    // historyFrames() before `from` and lookAheadFrames() after `to`; frames it lacks count as unlimited.
    void Render(const float* sum, int64_t first, int frames, int channels, const std::vector<Span>& spans,
                int64_t from, int64_t to, int16_t* out) const;

private:
    static constexpr int32_t kUnity = 1 << 24;
    // A frame beyond each ramp's reach, for rounding in the callers' frame positions.
    static constexpr int kMargin = 1;
    int m_lookAheadFrames;
    int m_releaseFrames;
};

}  // namespace Engine
