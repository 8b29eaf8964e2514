#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace TempoDrive {

// The archive kept on the device: slots by key. Saved as the JSON of the map from key to
// {"Key", "Version", "Content"}.
class LocalHostCloudArchive {
public:
    struct DataItem {
        std::string Key;
        int64_t Version = 0;
        std::string Content;

        bool operator==(const DataItem&) const = default;
    };

    std::map<std::string, DataItem> Data;

    std::string ToJson() const;
    // False with the reason in `error` when the text is not such a map (out is left alone then).
    static bool FromJson(const std::string& json, LocalHostCloudArchive& out, std::string& error);
};

}  // namespace TempoDrive
