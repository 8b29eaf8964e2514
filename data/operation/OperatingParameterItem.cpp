/*
 * Turns the rows of a JSON table into OperatingParameterItem values in one pass. Load and Parse
 * differ only in how they build the reader, from an address or from text with a file name; both
 * then go through Read, so the same row rules hold for either source.
 */
#include "data/operation/OperatingParameterItem.h"

#include <unordered_map>

#include "data/store/JsonTableReader.h"
#include "framework/events/EnumNames.h"

namespace TempoDrive {

namespace {
std::vector<OperatingParameterItem> Read(const JsonTableReader& reader) {
    std::vector<OperatingParameterItem> rows;
    rows.reserve(reader.size());
    std::unordered_map<std::string, size_t> seen;
    for (size_t i = 0; i < reader.size(); ++i) {
        OperatingParameterItem row;
        row.key = reader.String(i, "key");
        // seen lives for the whole pass, so a key is checked against the rows before it; declared
        // inside the loop it would forget them.
        reader.CheckUnique(i, "key", row.key, seen);
        row.desc = reader.String(i, "desc");
        row.defaultValue = reader.String(i, "defaultValue");
        row.type = reader.Enum<OperatingParameterType>(i, "type", 4);
        rows.push_back(std::move(row));
    }
    return rows;
}
}  // namespace

std::string OperatingParameterItem::ToString() const {
    return "Key: " + key + ", Desc: " + desc + ", DefaultValue: " + defaultValue +
           ", Type: " + NimbusFramework::EnumNames<OperatingParameterType>::Name(type);
}

std::vector<OperatingParameterItem> OperatingParameterItem::Load(const std::string& address) {
    return Read(JsonTableReader(address));
}

std::vector<OperatingParameterItem> OperatingParameterItem::Parse(const std::string& fileName,
                                                                  const std::string& json) {
    return Read(JsonTableReader(fileName, json));
}

}  // namespace TempoDrive
