/*
 * Turns the JSON text of the localization asset into rows and numbered tips, collecting problems
 * as messages for the caller. Parse checks the document's shape first, then goes through list and
 * after it extraTips, with Texts checking the three language members of either kind. A faulty
 * entry costs just that entry, and the first problem found in it is the one reported.
 */
#include "data/localization/SO_Localization.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "data/localization/LocalizationKey.h"

namespace TempoDrive {

namespace {
using Json = nlohmann::ordered_json;

// The problem with one member, or "" when it is a text.
std::string TextMember(const Json& row, const char* member, std::string& out) {
    auto it = row.find(member);
    if (it == row.end())
        return std::string("缺少成员 \"") + member + "\"";
    if (!it->is_string())
        return std::string("成员 \"") + member + "\" 应为文本";
    out = it->get<std::string>();
    return "";
}

// Fills the texts in the order ZH, TC, EN and stops at the first one that is missing or no string.
// An empty string passes.
std::string Texts(const Json& row, LocalizationConfig& config) {
    for (auto [member, target] :
         {std::pair<const char*, std::string*>{"ZH", &config.ZH}, {"TC", &config.TC}, {"EN", &config.EN}}) {
        std::string problem = TextMember(row, member, *target);
        if (!problem.empty())
            return problem;
    }
    return "";
}
}  // namespace

SO_Localization SO_Localization::Parse(const std::string& fileName, const std::string& json,
                                       std::vector<std::string>& errors) {
    SO_Localization table;
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::exception& e) {  // parse_error, or out_of_range for a number such as 1e400
        errors.push_back("多语言表 " + fileName + " 不是有效的 JSON: " + e.what());
        return table;
    }
    // contains comes before operator[], which would add a missing member to this non-const
    // document.
    if (!document.is_object() || !document.contains("list") || !document["list"].is_array()) {
        errors.push_back("多语言表 " + fileName + " 应为带 \"list\" 数组的对象");
        return table;
    }

    const Json& rows = document["list"];
    for (size_t i = 0; i < rows.size(); ++i) {
        // Messages count rows from 1, so index 0 is reported as row 1.
        const std::string where = "多语言表 " + fileName + " 第" + std::to_string(i + 1) + "条: ";
        const Json& row = rows[i];
        if (!row.is_object()) {
            errors.push_back(where + "应为对象");
            continue;
        }
        LocalizationConfig config;
        auto id = row.find("ID");
        // A number written as 10019.0 is floating point to the parser and is refused here.
        if (id == row.end() || !id->is_number_integer()) {
            errors.push_back(where + "成员 \"ID\" 应为整数");
            continue;
        }
        config.ID = id->get<int>();
        std::string problem = TextMember(row, "Key", config.Key);
        if (problem.empty())
            problem = Texts(row, config);
        // key is needed just for the check; the row keeps its name, and LocalizationManager::Load
        // parses it again.
        LocalizationKey key;
        if (problem.empty() && !Engine::EnumTable<LocalizationKey>::TryParse(config.Key, key))
            problem = "未知的 Key \"" + config.Key + "\"";
        if (!problem.empty()) {
            errors.push_back(where + problem);
            continue;
        }
        table.list.push_back(std::move(config));
    }

    // extraTips is optional: without it the table is complete and no error is recorded.
    if (!document.contains("extraTips"))
        return table;
    const Json& tips = document["extraTips"];
    if (!tips.is_object()) {
        errors.push_back("多语言表 " + fileName + " 的 \"extraTips\" 应为对象");
        return table;
    }
    for (const auto& [name, row] : tips.items()) {
        const std::string where = "多语言表 " + fileName + " extraTips \"" + name + "\": ";
        LocalizationConfig config;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), config.ID);
        // The whole name must be a number: "10001" is accepted, "10001x" stops the conversion one
        // character early, and a number too large for int sets error.
        if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
            errors.push_back(where + "编号应为整数");
            continue;
        }
        if (!row.is_object()) {
            errors.push_back(where + "应为对象");
            continue;
        }
        std::string problem = Texts(row, config);
        if (!problem.empty()) {
            errors.push_back(where + problem);
            continue;
        }
        // Names such as "7" and "07" give the same ID, and the later one wins.
        table.extraTips[config.ID] = std::move(config);
    }
    return table;
}

}  // namespace TempoDrive
