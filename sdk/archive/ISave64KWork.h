#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace TempoDrive {

// Writes one slot (at most 64512 bytes of content) as part of the upload `workId`; isEnd marks the last
// slot of the upload.
class ISave64KWork {
public:
    virtual ~ISave64KWork() = default;
    virtual void Save64KWork(const std::string& key, int64_t version, const std::string& content, bool isEnd,
                             const std::string& workId, std::function<void()> success,
                             std::function<void(const std::string&)> fail) = 0;
};

}  // namespace TempoDrive
