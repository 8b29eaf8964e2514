/*
 * Turns one JSON row of the song catalogue into a struct of plain strings, with a single helper
 * deciding for each member whether it may be missing or numeric, so that a bad row ends in the
 * reader's Fail and not in a half-filled struct.
 */
#include "data/music/MusicTable.h"

#include "data/store/JsonTableReader.h"

namespace TempoDrive {

namespace {

// The member as text: a string as it stands, an integer in decimal when numbers are allowed, "" when
// missing and optional.
std::string Text(const JsonTableReader& reader, size_t row, const char* member, bool required,
                 bool numberAllowed = false) {
    const auto& object = reader.row(row);
    auto it = object.find(member);
    if (it == object.end()) {
        if (required)
            reader.Fail(row, "缺少成员 \"" + std::string(member) + "\"");
        return {};
    }
    if (it->is_string())
        return it->get<std::string>();
    // dump() writes the integer 12 as "12"; a number written 12.0 is not an integer to the JSON
    // library and falls through to Fail, as a member set to null does.
    if (numberAllowed && it->is_number_integer())
        return it->dump();
    reader.Fail(row, "成员 \"" + std::string(member) + "\" 应为文本");
}

}  // namespace

MusicTable MusicTable::Read(const JsonTableReader& reader, size_t row) {
    MusicTable t;
    t.musicId = Text(reader, row, "musicId", true);
    t.orderNumber = Text(reader, row, "orderNumber", true, true);
    t.musicName = Text(reader, row, "musicName", false);
    t.singerName = Text(reader, row, "singerName", false);
    t.coverFile = Text(reader, row, "coverFile", false);
    t.style = Text(reader, row, "style", false);
    t.musicFile = Text(reader, row, "musicFile", false);
    t.unlockType = Text(reader, row, "unlockType", false);
    t.unlockCost = Text(reader, row, "unlockCost", false, true);
    t.ex_listen = Text(reader, row, "ex_listen", false);
    t.json_brc = Text(reader, row, "json_brc", false);
    t.ex_language = Text(reader, row, "ex_language", false);
    return t;
}

}  // namespace TempoDrive
