/*
 * Turns a parsed layout into an inactive tree of UI objects in separate passes. CheckNode first
 * walks the layout and yields the first problem, so nothing has been made when a layout is
 * refused. CreateChildren then makes and places the objects, and a loop over the resulting list
 * makes their components, which can therefore look up any node by path. Deferred links run next,
 * and last come the errors for component settings that were not read. Build adds activation on
 * top, while the asset loader wraps the inactive build in a Prefab.
 */
#include "engine/ui/UILayoutLoader.h"

#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UILayoutContext.h"

namespace Engine {
namespace {

// The root's path is empty, so its children get no leading slash: "" and "Main" give "Main", then
// "Main" and "BtnClose" give "Main/BtnClose".
std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// A single number passes as well, since getVec2 uses it for both axes. For values other than
// arrays size() is 0, so at() is not reached.
bool IsVec2(const UIJson& v) {
    return v.isNumber() || (v.size() == 2 && v.at(0).isNumber() && v.at(1).isNumber());
}

// Returns the first problem found in this node or, depth first, below it; empty means well formed.
// The building passes rely on these checks and read members without testing their types again.
std::string CheckNode(const UIJson& node, const std::string& path, int depth) {
    const std::string where = "node \"" + (path.empty() ? "." : path) + "\": ";
    if (!node.isObject())
        return where + "a node must be a JSON object";
    // The root has depth 0, so a node at depth 64 still passes and one at 65 is refused. This also
    // bounds the recursion in CreateChildren, which has no limit of its own.
    if (depth > 64)
        return where + "nodes are nested too deeply";
    if (node.has("name") && !node["name"].isString())
        return where + "\"name\" must be a string";
    // Paths put '/' between names, so a name holding one could not be told from two nested nodes.
    if (node.has("name") && node.getString("name").find('/') != std::string::npos)
        return where + "a name must not contain '/'";
    if (node.has("active") && !node["active"].isBool())
        return where + "\"active\" must be true or false";
    if (node.has("rect")) {
        UIJson rect = node["rect"];
        if (!rect.isObject())
            return where + "\"rect\" must be an object";
        for (const char* k : {"anchorMin", "anchorMax", "pivot", "pos", "size"})
            if (rect.has(k) && !IsVec2(rect[k]))
                return where + "rect." + k + " must be [x, y]";
    }
    if (node.has("scale") && !IsVec2(node["scale"]))
        return where + "\"scale\" must be a number or [x, y]";
    if (node.has("components")) {
        UIJson comps = node["components"];
        if (!comps.isArray())
            return where + "\"components\" must be an array";
        for (size_t i = 0; i < comps.size(); ++i) {
            UIJson c = comps.at(i);
            if (!c.isObject() || !c["type"].isString() || c.getString("type").empty())
                return where + "component " + std::to_string(i) + " needs a \"type\" string";
            if (c.has("class") && !c["class"].isString())
                return where + "component " + std::to_string(i) + ": \"class\" must be a string";
        }
    }
    if (node.has("children")) {
        UIJson children = node["children"];
        if (!children.isArray())
            return where + "\"children\" must be an array";
        for (size_t i = 0; i < children.size(); ++i) {
            UIJson child = children.at(i);
            std::string childPath =
                Join(path, child.isObject() ? child.getString("name", "GameObject") : "?");
            std::string problem = CheckNode(child, childPath, depth + 1);
            if (!problem.empty())
                return problem;
        }
    }
    return {};
}

struct Built {
    GameObject* object;
    UIJson node;
    std::string path;
};

// Kept so the entry's unread members can be reported once the deferred links have run.
struct MadeComponent {
    std::string path;
    UIJson entry;
};

// What ApplyPlacement and CreateChildren read; anything else in a node is reported.
bool IsNodeKey(const std::string& key) {
    for (const char* k :
         {"name", "active", "tag", "rect", "scale", "rotation", "stretch", "components", "children"})
        if (key == k)
            return true;
    return false;
}

// Must be kept in step with the rect members ApplyPlacement reads, or a supported key would be
// reported as ignored.
bool IsRectKey(const std::string& key) {
    for (const char* k : {"anchorMin", "anchorMax", "pivot", "pos", "size", "stretch"})
        if (key == k)
            return true;
    return false;
}

void ReportUnknownNodeKeys(const UIJson& node, UILayoutContext& ctx) {
    for (const std::string& key : node.keys())
        if (!IsNodeKey(key))
            ctx.Error("unknown key \"" + key + "\" is ignored");
    for (const std::string& key : node["rect"].keys())
        if (!IsRectKey(key))
            ctx.Error("unknown key \"rect." + key + "\" is ignored");
}

// A member of a made component's entry that its creator never looked up is a setting it does not have.
void ReportUnreadSettings(const std::vector<MadeComponent>& made, const UIJson::ReadLog& reads,
                          UILayoutContext& ctx) {
    for (const MadeComponent& m : made) {
        const std::vector<std::string> unread = reads.Unread(m.entry);
        if (unread.empty())
            continue;
        // RunDeferred may have left another node's path in ctx, so set the one this component
        // belongs to.
        ctx.SetNode(m.path);
        const std::string component = UIComponentFactory::KeyOf(m.entry);
        for (const std::string& key : unread)
            if (key != "type" && key != "class")
                ctx.Error("unknown key \"" + key + "\" of component \"" + component + "\" is ignored");
    }
}

// A missing rect is a null view, so each getter falls back to its default and the node still gets
// a layout.
void ApplyPlacement(GameObject* object, const UIJson& node) {
    auto* rt = dynamic_cast<RectTransform*>(object->transform());
    UIJson rect = node["rect"];
    if (rt) {
        // Stretch may stand in rect or in the node itself. It fixes the anchors at 0..1, ignoring
        // any given, and size then defaults to 0 instead of 100, because the anchors already span
        // the parent.
        if (rect.getBool("stretch", false) || node.getBool("stretch", false)) {
            rt->SetLayout({0, 0}, {1, 1}, rect.getVec2("pivot", glm::vec2(0.5f)),
                          rect.getVec2("pos", glm::vec2(0.0f)), rect.getVec2("size", glm::vec2(0.0f)));
        } else {
            rt->SetLayout(rect.getVec2("anchorMin", glm::vec2(0.5f)),
                          rect.getVec2("anchorMax", glm::vec2(0.5f)), rect.getVec2("pivot", glm::vec2(0.5f)),
                          rect.getVec2("pos", glm::vec2(0.0f)), rect.getVec2("size", glm::vec2(100.0f)));
        }
    }
    if (node.has("scale")) {
        glm::vec2 s = node.getVec2("scale", glm::vec2(1.0f));
        object->transform()->setLocalScale(glm::vec3(s, 1.0f));
    }
    if (node.has("rotation"))
        object->transform()->setLocalEulerAngles(glm::vec3(0.0f, 0.0f, node.getFloat("rotation")));
    if (node.has("tag"))
        object->setTag(node.getString("tag"));
}

// Appends each child before its own descendants, so out ends up in document order with parents
// ahead of their children.
void CreateChildren(GameObject* parent, const UIJson& node, const std::string& path,
                    std::vector<Built>& out) {
    UIJson children = node["children"];
    for (size_t i = 0; i < children.size(); ++i) {
        UIJson child = children.at(i);
        std::string name = child.getString("name", "GameObject");
        GameObject* obj = GameObject::CreateUI(name, parent->transform());
        ApplyPlacement(obj, child);
        obj->SetActive(child.getBool("active", true));
        std::string childPath = Join(path, name);
        out.push_back(Built{obj, child, childPath});
        CreateChildren(obj, child, childPath, out);
    }
}

}  // namespace

std::string UILayoutLoader::Validate(const UIJson& layout) {
    if (layout.isNull())
        return "the layout is empty";
    return CheckNode(layout, "", 0);
}

GameObject* UILayoutLoader::BuildInactive(const UIJson& layout, Transform* parent,
                                          const std::string& templateName, const std::string& file) {
    const std::string label = file.empty() ? templateName : file;
    std::string problem = Validate(layout);
    if (!problem.empty()) {
        Log::Error("UI layout \"" + label + "\" is malformed, nothing built: " + problem);
        return nullptr;
    }
    std::string rootName = layout.getString("name", templateName.empty() ? "UIRoot" : templateName);
    GameObject* root = GameObject::CreateUI(rootName, parent);
    // Made inactive before any child or component is added, so that none of them wakes while the
    // tree is half built.
    root->SetActive(false);
    ApplyPlacement(root, layout);

    std::vector<Built> nodes{Built{root, layout, ""}};
    CreateChildren(root, layout, "", nodes);

    UILayoutContext ctx(root, label.empty() ? rootName : label);
    std::vector<MadeComponent> made;
    // Starts after validation, so the lookups made there do not count as reads. It must stay alive
    // through RunDeferred, because links may read settings too.
    UIJson::ReadLog reads;
    for (auto& n : nodes) {
        ctx.SetNode(n.path);
        ReportUnknownNodeKeys(n.node, ctx);
        UIJson comps = n.node["components"];
        // Only entries that yielded a component are kept, so one that failed gets no unread-key
        // errors.
        for (size_t i = 0; i < comps.size(); ++i)
            if (UIComponentFactory::Create(n.object, comps.at(i), ctx))
                made.push_back(MadeComponent{n.path, comps.at(i)});
    }
    ctx.RunDeferred();
    ReportUnreadSettings(made, reads, ctx);
    return root;
}

GameObject* UILayoutLoader::Build(const UIJson& layout, Transform* parent, const std::string& templateName) {
    GameObject* root = BuildInactive(layout, parent, templateName);
    if (root)
        root->SetActive(layout.getBool("active", true));
    return root;
}

GameObject* UILayoutLoader::Build(std::string_view jsonText, Transform* parent,
                                  const std::string& templateName) {
    std::string error;
    UIJson layout = UIJson::Parse(jsonText, &error);
    if (layout.isNull()) {
        Log::Error("UI layout \"" + templateName + "\" is not valid JSON, nothing built: " + error);
        return nullptr;
    }
    return Build(layout, parent, templateName);
}

void UILayoutLoader::RegisterAssetLoader() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    AssetStore::RegisterLoader(
        {kSuffix},
        [](AssetLoadContext& ctx) -> std::unique_ptr<Asset> {
            std::string error;
            UIJson layout = UIJson::Parse(ctx.contents, &error);
            if (layout.isNull()) {
                ctx.error = "not a UI layout: " + error;
                return nullptr;
            }
            std::string problem = Validate(layout);
            if (!problem.empty()) {
                ctx.error = "malformed UI layout: " + problem;
                return nullptr;
            }
            // For "UI/UIView/GameView.tpl" name becomes "GameView" and file stays the whole
            // address. For "UI/UIView/GameView" name is the same and file gains the suffix, so
            // error lines show the same file either way. The 4 below is the length of kSuffix.
            std::string name = ctx.address.substr(
                ctx.address.find_last_of('/') == std::string::npos ? 0 : ctx.address.find_last_of('/') + 1);
            std::string file = ctx.address;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, kSuffix) == 0)
                name.resize(name.size() - 4);
            else
                file += kSuffix;
            // The captured view shares ownership of the parsed document, so the prefab can build
            // from it repeatedly without parsing the text again.
            return std::make_unique<Prefab>(name, [layout, name, file](Transform* parent) {
                return BuildInactive(layout, parent, name, file);
            });
        },
        {typeid(Prefab)});
}

}  // namespace Engine
