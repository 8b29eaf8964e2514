#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace Engine {

// A read position in bytes held in memory, for decoders that read through callbacks like read/lseek.
class ByteCursor {
public:
    explicit ByteCursor(const std::vector<uint8_t>* bytes = nullptr) : m_bytes(bytes) {}

    int64_t size() const { return static_cast<int64_t>(m_bytes->size()); }
    int64_t position() const { return m_position; }
    // Copies up to `count` bytes on from the position; returns how many.
    int64_t Read(void* out, int64_t count) {
        const int64_t n = std::clamp<int64_t>(size() - m_position, 0, count);
        if (n > 0)
            std::memcpy(out, m_bytes->data() + m_position, static_cast<size_t>(n));
        m_position += n;
        return n;
    }
    // As lseek: SEEK_SET, SEEK_CUR or SEEK_END; -1 (the position unchanged) outside the bytes.
    int64_t Seek(int64_t offset, int whence) {
        int64_t target = offset;
        if (whence == SEEK_CUR)
            target = m_position + offset;
        else if (whence == SEEK_END)
            target = size() + offset;
        if (target < 0 || target > size())
            return -1;
        m_position = target;
        return target;
    }

private:
    const std::vector<uint8_t>* m_bytes;
    int64_t m_position = 0;
};

}  // namespace Engine
