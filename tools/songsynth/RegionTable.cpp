/*
 * Holds one fixed table of region numbers, names and tags, and answers lookups by scanning it from
 * the top. Text that matches no entry gives std::nullopt, which IsRegionName turns into false.
 */
#include "RegionTable.h"

namespace SongSynth {

const std::vector<RegionTable::Entry>& RegionTable::Entries() {
    // Built once on first call. The views point at string literals, so entries stay valid for the
    // whole run.
    static const std::vector<Entry> entries = {
        {1, "GLOBAL", "英语"},    {2, "US", "美国语"},      {3, "VN", "越南语"},    {4, "ID", "印尼语"},
        {5, "BR", "巴西语"},      {6, "PH", "菲律宾语"},    {7, "TH", "泰语"},      {8, "IN", "印度语"},
        {9, "MX", "墨西哥语"},    {10, "FR", "法语"},       {11, "MY", "马来语"},   {12, "KR", "韩语"},
        {13, "JP", "日语"},       {14, "GB", "英国语"},     {15, "TR", "土耳其语"}, {16, "ES", "西班牙语"},
        {17, "AU", "澳大利亚语"}, {18, "CA", "加拿大语"},   {19, "IT", "意大利语"}, {20, "NL", "荷兰语"},
        {21, "DE", "德语"},       {22, "RO", "罗马尼亚语"}, {23, "RU", "俄语"},     {24, "KZ", "哈萨克语"},
        {25, "AR", "阿拉伯语"},   {26, "ZA", "南非语"},     {27, "PL", "波兰语"},
    };
    return entries;
}

std::optional<std::string> RegionTable::NameForTag(std::string_view tag) {
    for (const Entry& e : Entries()) {
        // Matching is exact: the tag "韩语" gives "KR", while a tag with an added space finds
        // nothing.
        if (e.tag == tag) {
            return std::string(e.name);
        }
    }
    return std::nullopt;
}

bool RegionTable::IsRegionName(std::string_view name) {
    return ValueOf(name).has_value();
}

std::optional<int> RegionTable::ValueOf(std::string_view name) {
    for (const Entry& e : Entries()) {
        // Case counts here: "KR" gives 12, "kr" gives no value.
        if (e.name == name) {
            return e.value;
        }
    }
    return std::nullopt;
}

}  // namespace SongSynth
