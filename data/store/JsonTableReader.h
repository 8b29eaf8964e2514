#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "data/store/DataLoadError.h"

namespace Engine {
class Asset;
}

namespace TempoDrive {

// Reads a built-in JSON table (an array of objects, one row per object) and its members with strict
// types. Every failure throws DataLoadError naming the file and the row, numbered from 1 in file order:
//   "配置表 Config/VehicleTable.json 第3条: 成员 \"price\" 应为整数"
// Include only from the .cpp files that read tables (it pulls in nlohmann/json.hpp).
class JsonTableReader {
public:
    // Loads the resource at address (e.g. "Config/VehicleTable") from the built-in resources.
    explicit JsonTableReader(const std::string& address);
    // Reads text already in memory; fileName is what messages call it.
    JsonTableReader(const std::string& fileName, const std::string& text);

    // The file as a maintainer finds it under the resources folder ("Config/VehicleTable.json"), else the
    // address.
    static std::string FileNameOf(const Engine::Asset& asset, const std::string& address);

    size_t size() const { return m_rows.size(); }
    const std::string& fileName() const { return m_fileName; }
    const nlohmann::ordered_json& row(size_t index) const { return m_rows[index]; }

    int Int(size_t row, const char* member) const;
    float Float(size_t row, const char* member) const;
    bool Bool(size_t row, const char* member) const;
    std::string String(size_t row, const char* member) const;
    // An enumeration stored as its number, 0 <= value < memberCount.
    template <class E>
    E Enum(size_t row, const char* member, int memberCount) const {
        const int value = Int(row, member);
        if (value < 0 || value >= memberCount)
            Fail(row, "成员 \"" + std::string(member) + "\" 的值 " + std::to_string(value) + " 不在 0 到 " +
                          std::to_string(memberCount - 1) + " 之间");
        return static_cast<E>(value);
    }

    // Fails when an earlier row had the same value of member; seen maps values to their rows.
    void CheckUnique(size_t row, const char* member, int value, std::unordered_map<int, size_t>& seen) const;
    void CheckUnique(size_t row, const char* member, const std::string& value,
                     std::unordered_map<std::string, size_t>& seen) const;

    // Message prefix for a row: "配置表 <file> 第<n>条: ".
    std::string Where(size_t row) const;
    [[noreturn]] void Fail(size_t row, const std::string& problem) const;

private:
    void Parse(const std::string& text);
    const nlohmann::ordered_json& Member(size_t row, const char* member) const;

    std::string m_fileName;
    nlohmann::ordered_json m_rows;
};

}  // namespace TempoDrive
