/*
 * Holds two process-wide tables, built on first use: property names with their integer ids, and
 * shaders by name. PropertyToID and Register add a missing entry, while PropertyName and Find only
 * look up.
 */
#include "engine/render/Shader.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

struct Ids {
    std::unordered_map<std::string, int> byName;
    std::vector<std::string> names{std::string()};  // id 0 is "no property"
};

Ids& PropertyIds() {
    static Ids ids;
    return ids;
}

std::map<std::string, std::unique_ptr<Shader>>& Shaders() {
    static std::map<std::string, std::unique_ptr<Shader>> shaders;
    return shaders;
}

}  // namespace

int Shader::PropertyToID(const std::string& name) {
    Ids& ids = PropertyIds();
    auto it = ids.byName.find(name);
    if (it != ids.byName.end())
        return it->second;
    // The next id is the size of names, which starts with the entry for 0, so the first name gets
    // 1 and names[id] is its text.
    int id = static_cast<int>(ids.names.size());
    ids.names.push_back(name);
    ids.byName.emplace(name, id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    Ids& ids = PropertyIds();
    if (id <= 0 || id >= static_cast<int>(ids.names.size()))
        return ids.names[0];
    return ids.names[static_cast<size_t>(id)];
}

const Shader* Shader::Register(const std::string& name) {
    auto& shaders = Shaders();
    auto& slot = shaders[name];
    // A new key starts with a null slot; later calls with that name return the same Shader.
    if (!slot)
        slot = std::make_unique<Shader>(name);
    return slot.get();
}

const Shader* Shader::Find(const std::string& name) {
    auto& shaders = Shaders();
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : it->second.get();
}

}  // namespace Engine
