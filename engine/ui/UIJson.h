#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

// A read-only view of one value of a parsed JSON document, for layout templates and component creators.
// It shares ownership of its document, so a copy may be kept (in a deferred link) for as long as needed.
// Missing members and values of the wrong type read as the default given; "null" views are empty.
class UIJson {
public:
    // Records, on this thread and while alive, which object members are looked up (has, [], get*, and
    // every member for keys()), so the layout loader can name the members a component's creator never
    // read: a misspelt or unsupported setting that would otherwise be dropped silently. Logs nest; the
    // innermost one records.
    class ReadLog {
    public:
        ReadLog();
        ~ReadLog();
        ReadLog(const ReadLog&) = delete;
        ReadLog& operator=(const ReadLog&) = delete;

        // The members of object never looked up while this log recorded, in document order.
        std::vector<std::string> Unread(const UIJson& object) const;

    private:
        friend class UIJson;
        std::unordered_set<const void*> m_read;
        ReadLog* m_outer;
    };

    UIJson();

    // Parses text; on failure returns a null view and fills *error when given.
    static UIJson Parse(std::string_view text, std::string* error = nullptr);

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;
    bool isBool() const;

    bool has(std::string_view key) const;
    // The member, or a null view.
    UIJson operator[](std::string_view key) const;
    // Array length (0 for other values).
    size_t size() const;
    UIJson at(size_t index) const;
    // Member names of an object, in document order.
    std::vector<std::string> keys() const;

    std::string asString(const std::string& fallback = {}) const;
    double asNumber(double fallback = 0.0) const;
    bool asBool(bool fallback = false) const;

    std::string getString(std::string_view key, const std::string& fallback = {}) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    // [x, y], or one number for both.
    glm::vec2 getVec2(std::string_view key, const glm::vec2& fallback = glm::vec2(0.0f)) const;
    // [r, g, b] or [r, g, b, a] with channels 0..1, or "#RRGGBB" / "#RRGGBBAA".
    glm::vec4 getColor(std::string_view key, const glm::vec4& fallback = glm::vec4(1.0f)) const;

    // The value as JSON text.
    std::string dump() const;

    // Reads "#RRGGBB" or "#RRGGBBAA"; false when the text is not such a colour.
    static bool ParseHexColor(std::string_view text, glm::vec4& out);

private:
    static void NoteRead(const void* member);
    // The member's node (noted as read), or null.
    const void* Member(std::string_view key) const;

    std::shared_ptr<const void> m_document;
    const void* m_node = nullptr;
};

}  // namespace Engine
