/*
 * Turns JSON text into a checked array of rows and hands out single members by type. Both
 * constructors end in Parse, which establishes that the document is an array holding objects; the
 * typed getters rely on that when they go through Member. Problems tied to a row go through Fail,
 * while those of the whole table are thrown directly, as there is no row to name.
 */
#include "data/store/JsonTableReader.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace TempoDrive {

std::string JsonTableReader::FileNameOf(const Engine::Asset& asset, const std::string& address) {
    if (asset.sourcePath().empty())
        return address;
    for (const std::string& root : Engine::AssetStore::roots()) {
        std::error_code ec;
        // The error_code overload keeps a failed path lookup from throwing; the next root is tried
        // instead. With root "/res", "/res/Config/A.json" gives "Config/A.json", while a file
        // outside the root gives a path starting with ".." and is passed over.
        const auto relative = std::filesystem::relative(asset.sourcePath(), root, ec);
        if (!ec && !relative.empty() && relative.native().rfind("..", 0) != 0)
            return relative.generic_string();
    }
    return address;
}

JsonTableReader::JsonTableReader(const std::string& address) {
    Engine::TextAsset* asset = Engine::Resources::Load<Engine::TextAsset>(address);
    if (!asset)
        throw DataLoadError("找不到配置表 " + address);
    // The name and a copy of the text are both taken before the asset is unloaded, since Parse
    // runs after that and its messages need the name.
    m_fileName = FileNameOf(*asset, address);
    const std::string text = asset->text();
    // Read once at start-up; the text is not needed afterwards.
    Engine::Resources::UnloadAsset(asset);
    Parse(text);
}

JsonTableReader::JsonTableReader(const std::string& fileName, const std::string& text)
    : m_fileName(fileName) {
    Parse(text);
}

void JsonTableReader::Parse(const std::string& text) {
    try {
        m_rows = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::exception& e) {  // parse_error, or out_of_range for 1e400
        throw DataLoadError("配置表 " + m_fileName + " 不是有效的 JSON: " + e.what());
    }
    if (!m_rows.is_array())
        throw DataLoadError("配置表 " + m_fileName + " 应为对象数组");
    // Checking the rows up front lets Member search them as objects without testing again. An
    // empty array passes and gives a size of 0.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i].is_object())
            Fail(i, "应为对象");
    }
}

std::string JsonTableReader::Where(size_t row) const {
    return "配置表 " + m_fileName + " 第" + std::to_string(row + 1) + "条: ";
}

void JsonTableReader::Fail(size_t row, const std::string& problem) const {
    throw DataLoadError(Where(row) + problem);
}

// Returns a reference into m_rows, so it lives as long as the reader. The row is not range-checked
// here: callers must keep it below size().
const nlohmann::ordered_json& JsonTableReader::Member(size_t row, const char* member) const {
    const auto& object = m_rows[row];
    auto it = object.find(member);
    if (it == object.end())
        Fail(row, "缺少成员 \"" + std::string(member) + "\"");
    return *it;
}

int JsonTableReader::Int(size_t row, const char* member) const {
    const auto& value = Member(row, member);
    // The parser stores non-negative integers as unsigned, and is_number_integer is true for those
    // too, so the unsigned case is settled first in its own type. 2147483648 fails here, -5 goes
    // to the signed branch, and 3.0 is a floating-point value that reaches the last Fail.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(value.get<uint64_t>());
        Fail(row, "成员 \"" + std::string(member) + "\" 超出整数范围");
    }
    if (value.is_number_integer()) {
        const auto wide = value.get<int64_t>();
        if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max())
            return static_cast<int>(wide);
        Fail(row, "成员 \"" + std::string(member) + "\" 超出整数范围");
    }
    Fail(row, "成员 \"" + std::string(member) + "\" 应为整数");
}

float JsonTableReader::Float(size_t row, const char* member) const {
    const auto& value = Member(row, member);
    if (!value.is_number())
        Fail(row, "成员 \"" + std::string(member) + "\" 应为数值");
    const double number = value.get<double>();
    // The range is tested on the double, before narrowing: 1e39 is a finite double but too large
    // for a float. Whole numbers are accepted as well.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        Fail(row, "成员 \"" + std::string(member) + "\" 超出数值范围");
    return static_cast<float>(number);
}

bool JsonTableReader::Bool(size_t row, const char* member) const {
    const auto& value = Member(row, member);
    if (!value.is_boolean())
        Fail(row, "成员 \"" + std::string(member) + "\" 应为 true 或 false");
    return value.get<bool>();
}

std::string JsonTableReader::String(size_t row, const char* member) const {
    const auto& value = Member(row, member);
    if (!value.is_string())
        Fail(row, "成员 \"" + std::string(member) + "\" 应为文本");
    return value.get<std::string>();
}

void JsonTableReader::CheckUnique(size_t row, const char* member, int value,
                                  std::unordered_map<int, size_t>& seen) const {
    // emplace leaves an existing entry alone, so on a duplicate the iterator still points at the
    // earlier row that the message names. Pass the same map for all rows of a table, and a
    // separate one for each member checked.
    auto [it, added] = seen.emplace(value, row);
    if (!added)
        Fail(row, std::string(member) + " " + std::to_string(value) + " 与第" +
                      std::to_string(it->second + 1) + "条重复");
}

void JsonTableReader::CheckUnique(size_t row, const char* member, const std::string& value,
                                  std::unordered_map<std::string, size_t>& seen) const {
    auto [it, added] = seen.emplace(value, row);
    if (!added)
        Fail(row,
             std::string(member) + " \"" + value + "\" 与第" + std::to_string(it->second + 1) + "条重复");
}

}  // namespace TempoDrive
