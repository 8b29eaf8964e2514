/*
 * Wraps nlohmann::json in a small read-only view: a pointer to one node plus shared ownership of
 * the whole document, so a view of a nested value stays valid after its parent view is gone. Reads
 * of missing keys or wrong types give a null view or the caller's fallback and do not throw.
 * Member lookups are also noted in the thread's innermost ReadLog, which can then list the keys
 * nobody asked for.
 */
#include "engine/ui/UIJson.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {
using Json = nlohmann::json;
const Json* Node(const void* p) {
    return static_cast<const Json*>(p);
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
// Innermost active log on this thread, or null when reads are not being tracked.
thread_local UIJson::ReadLog* t_readLog = nullptr;
}  // namespace

// Logs nest as a stack: each remembers the one before it and the destructor restores it, so they
// must end in reverse order on the thread that made them.
UIJson::ReadLog::ReadLog() : m_outer(t_readLog) {
    t_readLog = this;
}

UIJson::ReadLog::~ReadLog() {
    t_readLog = m_outer;
}

// Compares node addresses, not key names, so the object must belong to the same document that was
// read. Only direct members are checked, and this walk does not count as reading them.
std::vector<std::string> UIJson::ReadLog::Unread(const UIJson& object) const {
    std::vector<std::string> out;
    if (object.isObject())
        for (auto it = Node(object.m_node)->begin(); it != Node(object.m_node)->end(); ++it)
            if (!m_read.count(&*it))
                out.push_back(it.key());
    return out;
}

void UIJson::NoteRead(const void* member) {
    if (t_readLog)
        t_readLog->m_read.insert(member);
}

UIJson::UIJson() = default;

// Malformed text gives a null view and fills error, if supplied. The text "null" also gives a null
// view but leaves error untouched.
UIJson UIJson::Parse(std::string_view text, std::string* error) {
    UIJson out;
    try {
        auto doc = std::make_shared<const Json>(Json::parse(text.begin(), text.end()));
        out.m_node = doc.get();
        out.m_document = std::move(doc);
    } catch (const Json::exception& e) {
        if (error)
            *error = e.what();
    }
    return out;
}

bool UIJson::isNull() const {
    return !m_node || Node(m_node)->is_null();
}
bool UIJson::isObject() const {
    return m_node && Node(m_node)->is_object();
}
bool UIJson::isArray() const {
    return m_node && Node(m_node)->is_array();
}
bool UIJson::isString() const {
    return m_node && Node(m_node)->is_string();
}
bool UIJson::isNumber() const {
    return m_node && Node(m_node)->is_number();
}
bool UIJson::isBool() const {
    return m_node && Node(m_node)->is_boolean();
}

const void* UIJson::Member(std::string_view key) const {
    if (!isObject())
        return nullptr;
    auto it = Node(m_node)->find(key);
    if (it == Node(m_node)->end())
        return nullptr;
    // Even a has() check counts as a read, since it comes through here.
    NoteRead(&*it);
    return &*it;
}

bool UIJson::has(std::string_view key) const {
    return Member(key) != nullptr;
}

UIJson UIJson::operator[](std::string_view key) const {
    UIJson out;
    if (const void* member = Member(key)) {
        out.m_document = m_document;
        out.m_node = member;
    }
    return out;
}

size_t UIJson::size() const {
    return isArray() ? Node(m_node)->size() : 0;
}

UIJson UIJson::at(size_t index) const {
    UIJson out;
    if (index >= size())
        return out;
    out.m_document = m_document;
    out.m_node = &(*Node(m_node))[index];
    return out;
}

std::vector<std::string> UIJson::keys() const {
    std::vector<std::string> out;
    if (isObject())
        for (auto it = Node(m_node)->begin(); it != Node(m_node)->end(); ++it) {
            // Listing the keys marks each member as read, so none of them will show up in Unread.
            NoteRead(&*it);
            out.push_back(it.key());
        }
    return out;
}

std::string UIJson::asString(const std::string& fallback) const {
    return isString() ? Node(m_node)->get<std::string>() : fallback;
}

double UIJson::asNumber(double fallback) const {
    return isNumber() ? Node(m_node)->get<double>() : fallback;
}

bool UIJson::asBool(bool fallback) const {
    return isBool() ? Node(m_node)->get<bool>() : fallback;
}

std::string UIJson::getString(std::string_view key, const std::string& fallback) const {
    return (*this)[key].asString(fallback);
}

float UIJson::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>((*this)[key].asNumber(fallback));
}

// Fractions are cut toward zero: 2.9 becomes 2.
int UIJson::getInt(std::string_view key, int fallback) const {
    return static_cast<int>((*this)[key].asNumber(fallback));
}

bool UIJson::getBool(std::string_view key, bool fallback) const {
    return (*this)[key].asBool(fallback);
}

// One number fills both axes; elements of an array after the second are ignored.
glm::vec2 UIJson::getVec2(std::string_view key, const glm::vec2& fallback) const {
    UIJson v = (*this)[key];
    if (v.isNumber())
        return glm::vec2(static_cast<float>(v.asNumber()));
    if (v.size() >= 2 && v.at(0).isNumber() && v.at(1).isNumber())
        return {static_cast<float>(v.at(0).asNumber()), static_cast<float>(v.at(1).asNumber())};
    return fallback;
}

// Accepts #RRGGBB or #RRGGBBAA and leaves out unchanged on failure. "#FF8000" gives 1, 128/255
// (about 0.502), 0 and the preset alpha of 1.
bool UIJson::ParseHexColor(std::string_view text, glm::vec4& out) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9))
        return false;
    float ch[4] = {1, 1, 1, 1};
    // Seven characters give three passes and nine give four, so ch is never overrun.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0)
            return false;
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = glm::vec4(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

glm::vec4 UIJson::getColor(std::string_view key, const glm::vec4& fallback) const {
    UIJson v = (*this)[key];
    glm::vec4 c = fallback;
    if (v.isString())
        return ParseHexColor(v.asString(), c) ? c : fallback;
    if (v.size() == 3 || v.size() == 4) {
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v.at(i).isNumber())
                return fallback;
            // Array components are used as given, not divided by 255, so full red is [1, 0, 0].
            c[static_cast<int>(i)] = static_cast<float>(v.at(i).asNumber());
        }
        // Three components mean opaque, whatever alpha the fallback had.
        if (v.size() == 3)
            c.a = 1.0f;
        return c;
    }
    return fallback;
}

std::string UIJson::dump() const {
    return m_node ? Node(m_node)->dump() : "null";
}

}  // namespace Engine
