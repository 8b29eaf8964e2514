/*
 * Loads assets by address, shares them by reference count and tracks the instances made from
 * templates. Acquire checks the address, tries what code has registered, then searches the root
 * folders; the loader for the file's extension builds the asset and Keep stores it. Entries are
 * keyed by source and requested type, and m_keys leads from an asset back to its entry for
 * release. Loaders, registrations, roots and labels sit in one process-wide registry that Reset
 * leaves alone. Asynchronous work goes through Schedule, which cancels it if Reset came in
 * between.
 */
#include "engine/assets/AssetStore.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Check.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

// How files of one extension are loaded, and which asset types may be requested from them.
struct LoaderInfo {
    AssetStore::Loader load;
    std::vector<std::type_index> produces;

    // Decides before the file is read. An empty list accepts every type and leaves the verdict to
    // the check after loading. Types are compared exactly, so apart from Asset itself a base class
    // of a listed type is refused.
    bool Accepts(std::type_index type) const {
        if (produces.empty() || type == std::type_index(typeid(Asset)))
            return true;
        return std::find(produces.begin(), produces.end(), type) != produces.end();
    }
};

struct Registration {
    AssetStore::Factory factory;
    bool isTemplate = false;
};

struct Registry {
    std::map<std::string, LoaderInfo> loaders;  // by lower-case extension
    // Templates are keyed without ".tpl"; other factories keep the address exactly as given.
    std::map<std::string, Registration> registered;
    std::vector<std::string> roots;
    std::string builtInRoot;
    std::vector<std::pair<std::string, std::vector<std::string>>> labels;  // label -> addresses, in order
};

// The unsigned char parameter matters: tolower is undefined for negative values, which bytes of
// non-ASCII names can be where char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Makes a type name readable for log lines, falling back to the raw name when demangling fails.
// The demangler allocates with malloc, hence the free once the text is copied. "Engine::Sprite"
// becomes "Sprite", the prefix being 8 characters long.
std::string TypeName(std::type_index t) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : t.name();
    std::free(demangled);
    if (out.rfind("Engine::", 0) == 0)
        out = out.substr(8);
    return out;
}

// Writes to out only on success. An empty file counts as success: inserting nothing marks only ss
// as failed, and that is not tested.
bool ReadFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad())
        return false;
    out = std::move(ss).str();
    return true;
}

std::string Stem(const std::string& path) {
    return fs::path(path).stem().string();
}

// Relative, forward-slash, no ".." part and not empty: the only addresses that stay inside the roots.
std::string CheckAddress(const std::string& address) {
    // Returns the reason for refusing the address, or an empty string when it is acceptable.
    if (address.empty())
        return "the address is empty";
    if (address.find('\0') != std::string::npos)
        return "the address contains a NUL character";
    // The last test catches drive letters such as "C:".
    if (address[0] == '/' || address[0] == '\\' || (address.size() > 1 && address[1] == ':'))
        return "the address is an absolute path";
    std::string part;
    std::istringstream parts(address);
    // Whole parts are compared, so "a..b/c" passes and "a/../b" does not. The other two tests find
    // ".." next to a backslash, which splitting at '/' leaves inside a part.
    while (std::getline(parts, part, '/')) {
        if (part == ".." || part.find("\\..") != std::string::npos || part.rfind("..\\", 0) == 0)
            return "the address climbs out of the asset folders with '..'";
    }
    return {};
}

// Templates may be named with or without their file suffix.
std::string TemplateKey(const std::string& address) {
    // "ui/Shop.tpl" becomes "ui/Shop". The size test leaves a bare ".tpl" as it is, so the key
    // cannot become empty.
    const std::string suffix = ".tpl";
    if (address.size() > suffix.size() &&
        address.compare(address.size() - suffix.size(), suffix.size(), suffix) == 0)
        return address.substr(0, address.size() - suffix.size());
    return address;
}

std::unique_ptr<Asset> LoadText(AssetLoadContext& ctx, bool json) {
    // A request for TextAsset gets the text as it stands, even from a JSON file; otherwise the
    // text must pass the JSON check before it becomes a JsonAsset.
    if (json && !ctx.Requests<TextAsset>()) {
        std::string problem = JsonAsset::Check(ctx.contents);
        if (!problem.empty()) {
            ctx.error = "not well-formed JSON: " + problem;
            return nullptr;
        }
        return std::make_unique<JsonAsset>(Stem(ctx.path), std::move(ctx.contents));
    }
    return std::make_unique<TextAsset>(Stem(ctx.path), std::move(ctx.contents));
}

std::unique_ptr<Texture2D> DecodeTexture(const std::string& bytes, const std::string& name,
                                         std::string& error) {
    // Starts from an empty 0 by 0 texture that LoadImage fills. The span only views bytes, which
    // has to stay alive during the call.
    auto tex = std::make_unique<Texture2D>(0, 0, name);
    std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!tex->LoadImage(data, &error))
        return nullptr;
    return tex;
}

// An atlas is an image plus its rectangle table, whichever of the two the address led to.
std::unique_ptr<Asset> LoadAtlas(AssetLoadContext& ctx, bool fromImage) {
    // The context already holds the contents of the file that was found; the other half is read
    // from beside it. "Hud.png" needs "Hud.json", while "Hud.json" tries "Hud.png" and then
    // "Hud.jpg".
    std::string image, table;
    std::string error;
    if (fromImage) {
        image = std::move(ctx.contents);
        if (!ctx.ReadSibling(".json", table)) {
            ctx.error = "sprite atlas image without its rectangle table " + Stem(ctx.path) + ".json";
            return nullptr;
        }
    } else {
        table = std::move(ctx.contents);
        if (!ctx.ReadSibling(".png", image) && !ctx.ReadSibling(".jpg", image)) {
            ctx.error = "sprite atlas table without its image " + Stem(ctx.path) + ".png";
            return nullptr;
        }
    }
    auto tex = DecodeTexture(image, Stem(ctx.path), error);
    if (!tex) {
        ctx.error = error;
        return nullptr;
    }
    auto atlas = SpriteAtlas::Create(std::move(tex), table, Stem(ctx.path), &error);
    if (!atlas)
        ctx.error = error;
    return atlas;
}

// {"texture": "image file beside this one", "sprites": {...}}
std::unique_ptr<Asset> LoadAtlasFile(AssetLoadContext& ctx) {
    std::string textureFile;
    try {
        // Parsed here only to learn the image's name; the full text goes on to SpriteAtlas::Create
        // as the rectangle table. A "texture" that is missing or not a string leaves the name
        // empty and is reported below.
        auto j = nlohmann::json::parse(ctx.contents);
        if (j.is_object() && j.contains("texture") && j["texture"].is_string())
            textureFile = j["texture"].get<std::string>();
    } catch (const nlohmann::json::exception& e) {
        ctx.error = std::string("not well-formed JSON: ") + e.what();
        return nullptr;
    }
    if (textureFile.empty()) {
        ctx.error = "a sprite atlas file needs a \"texture\" member naming its image";
        return nullptr;
    }
    // The name comes from file contents, so it must meet the same rules as an address before it is
    // joined to the atlas file's folder.
    if (std::string bad = CheckAddress(textureFile); !bad.empty()) {
        ctx.error = "texture \"" + textureFile + "\": " + bad;
        return nullptr;
    }
    std::string image, error;
    if (!ReadFile(fs::path(ctx.path).parent_path() / textureFile, image)) {
        ctx.error = "cannot read the atlas image " + textureFile;
        return nullptr;
    }
    auto tex = DecodeTexture(image, Stem(ctx.path), error);
    if (!tex) {
        ctx.error = error;
        return nullptr;
    }
    auto atlas = SpriteAtlas::Create(std::move(tex), ctx.contents, Stem(ctx.path), &error);
    if (!atlas)
        ctx.error = error;
    return atlas;
}

std::unique_ptr<Asset> LoadImage(AssetLoadContext& ctx) {
    // The requested type picks the result: an atlas is handled apart, a Sprite wraps the decoded
    // texture, and any other request, such as one for plain Asset, gets the texture itself.
    if (ctx.Requests<SpriteAtlas>())
        return LoadAtlas(ctx, true);
    std::string error;
    auto tex = DecodeTexture(ctx.contents, Stem(ctx.path), error);
    if (!tex) {
        ctx.error = error;
        return nullptr;
    }
    if (!ctx.Requests<Sprite>())
        return tex;
    auto sprite = Sprite::Create(std::move(tex), Stem(ctx.path));
    // "Panel.png" may have a "Panel.sprite" beside it with the sprite's border; a bad one leaves the sprite
    // whole (shown, stretched) and says why.
    std::string metadata;
    if (ctx.ReadSibling(".sprite", metadata) && !sprite->ApplyMetadata(metadata, &error))
        Log::Error(ctx.path + ": " + error);
    return sprite;
}

Registry& Reg() {
    // Built on first use, so registrations made by static initialisers in other source files find
    // it ready whatever order they run in. It is never deleted.
    static Registry* reg = [] {
        auto* r = new Registry;
        using T = std::type_index;
        r->loaders[".txt"] = {[](AssetLoadContext& c) { return LoadText(c, false); }, {T(typeid(TextAsset))}};
        r->loaders[".data"] = {[](AssetLoadContext& c) { return LoadText(c, true); },
                               {T(typeid(TextAsset)), T(typeid(JsonAsset))}};
        // An atlas request pairs the table with its image; every other request is treated as text.
        r->loaders[".json"] = {[](AssetLoadContext& c) -> std::unique_ptr<Asset> {
                                   if (c.Requests<SpriteAtlas>())
                                       return LoadAtlas(c, false);
                                   return LoadText(c, true);
                               },
                               {T(typeid(TextAsset)), T(typeid(JsonAsset)), T(typeid(SpriteAtlas))}};
        LoaderInfo image{LoadImage, {T(typeid(Texture2D)), T(typeid(Sprite)), T(typeid(SpriteAtlas))}};
        r->loaders[".png"] = image;
        r->loaders[".jpg"] = image;
        r->loaders[".jpeg"] = image;
        r->loaders[".spriteatlas"] = {LoadAtlasFile, {T(typeid(SpriteAtlas))}};
        r->loaders[".mat"] = {[](AssetLoadContext& c) -> std::unique_ptr<Asset> {
                                  return Material::FromJson(c.contents, Stem(c.path), &c.error);
                              },
                              {T(typeid(Material))}};
        return r;
    }();
    return *reg;
}

// Gives each folder one spelling, because AddRoot and RemoveRoot compare roots as strings:
// "/data/tmp/../ui/" becomes "/data/ui". If no absolute path can be made, the given one is used.
// The size test keeps "/" itself intact.
std::string NormalRoot(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    if (ec)
        p = fs::path(path);
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

}  // namespace

bool AssetLoadContext::ReadSibling(const std::string& ext, std::string& out) const {
    // Swaps the extension of the file being loaded, so "Panel.png" with ".sprite" looks for
    // "Panel.sprite". The error_code makes a failed file query count as absent instead of
    // throwing.
    fs::path p(path);
    p.replace_extension(ext);
    std::error_code ec;
    return fs::is_regular_file(p, ec) && ReadFile(p, out);
}

AssetStore& AssetStore::Instance() {
    // Never destroyed: scene objects torn down at exit may still release into it.
    static AssetStore* store = new AssetStore();
    return *store;
}

// ---------------------------------------------------------------- registrations

void AssetStore::RegisterLoader(const std::vector<std::string>& extensions, Loader loader,
                                std::vector<std::type_index> produces) {
    // "PNG", "png" and ".png" all end up as ".png". A later registration for an extension replaces
    // the earlier one, including those set up in Reg().
    for (const auto& ext : extensions) {
        std::string e = Lower(ext);
        if (!e.empty() && e[0] != '.')
            e = "." + e;
        Reg().loaders[e] = LoaderInfo{loader, produces};
    }
}

bool AssetStore::HasLoader(const std::string& extension) {
    return Reg().loaders.count(Lower(extension)) > 0;
}

void AssetStore::RegisterTemplate(const std::string& address, TemplateBuilder builder) {
    // "ui/Shop.tpl" is stored under "ui/Shop", and its prefab is named "Shop". The builder is only
    // captured here; the Prefab is made when AcquireRegistered first needs it.
    std::string key = TemplateKey(address);
    std::string name = key.substr(key.find_last_of('/') == std::string::npos ? 0 : key.find_last_of('/') + 1);
    Reg().registered[key] =
        Registration{[name, builder] { return std::make_unique<Prefab>(name, builder); }, true};
}

void AssetStore::RegisterAssetFactory(const std::string& address, Factory factory) {
    // Replacing a registration does not touch an asset already held: the old one is handed out
    // until its last reference is released.
    Reg().registered[address] = Registration{std::move(factory), false};
}

bool AssetStore::HasRegistration(const std::string& address) {
    auto& r = Reg().registered;
    return r.count(address) > 0 || r.count(TemplateKey(address)) > 0;
}

bool AssetStore::Exists(const std::string& address) {
    // Tells whether something answers to the address, not whether it can be loaded as a given
    // type: no loader is consulted.
    if (HasRegistration(address))
        return true;
    if (address.empty() || address.front() == '/' || address.find("..") != std::string::npos)
        return false;
    Registry& reg = Reg();
    // Works on a copy, because the built-in folder is added for this search only.
    std::vector<std::string> roots = reg.roots;
    if (!reg.builtInRoot.empty())
        roots.push_back(reg.builtInRoot);
    for (const auto& root : roots) {
        std::error_code ec;
        if (fs::is_regular_file(fs::path(root) / address, ec))
            return true;
        for (const char* suffix : kSuffixes)
            if (fs::is_regular_file(fs::path(root) / (address + suffix), ec))
                return true;
    }
    return false;
}

void AssetStore::Unregister(const std::string& address) {
    // Erases both spellings, since a template is stored without its suffix. Assets already loaded
    // stay held.
    Reg().registered.erase(address);
    Reg().registered.erase(TemplateKey(address));
}

void AssetStore::AddRoot(const std::string& path, bool front) {
    auto& roots = Reg().roots;
    std::string r = NormalRoot(path);
    // A root already listed is moved to its new place, not doubled. Position matters, because
    // AcquireFile takes the first root with a usable file.
    roots.erase(std::remove(roots.begin(), roots.end(), r), roots.end());
    if (front)
        roots.insert(roots.begin(), r);
    else
        roots.push_back(r);
}

void AssetStore::RemoveRoot(const std::string& path) {
    auto& roots = Reg().roots;
    roots.erase(std::remove(roots.begin(), roots.end(), NormalRoot(path)), roots.end());
}

void AssetStore::ClearRoots() {
    Reg().roots.clear();
}

std::vector<std::string> AssetStore::roots() {
    return Reg().roots;
}

void AssetStore::SetBuiltInRoot(const std::string& path) {
    // The folder is kept twice: as the only place built-in loads search, which ClearRoots does not
    // affect, and as an ordinary root. Unless already listed it goes last, so files in the roots
    // before it win.
    Reg().builtInRoot = NormalRoot(path);
    auto& roots = Reg().roots;
    if (std::find(roots.begin(), roots.end(), Reg().builtInRoot) == roots.end())
        roots.push_back(Reg().builtInRoot);
}

std::string AssetStore::builtInRoot() {
    return Reg().builtInRoot;
}

void AssetStore::SetLabel(const std::string& address, const std::string& label) {
    auto& labels = Reg().labels;
    auto it = std::find_if(labels.begin(), labels.end(), [&](const auto& l) { return l.first == label; });
    if (it == labels.end()) {
        labels.push_back({label, {}});
        // push_back may have moved the elements, so the iterator is taken anew.
        it = labels.end() - 1;
    }
    // Labelling an address twice has no effect; addresses keep the order in which they were first
    // labelled.
    if (std::find(it->second.begin(), it->second.end(), address) == it->second.end())
        it->second.push_back(address);
}

// Returns a copy, so a caller can go through it while loading changes the labels. An unknown label
// gives an empty list.
std::vector<std::string> AssetStore::AddressesWithLabel(const std::string& label) {
    for (const auto& l : Reg().labels)
        if (l.first == label)
            return l.second;
    return {};
}

// ---------------------------------------------------------------- loading

std::shared_ptr<AssetRequest> AssetStore::Schedule(std::function<Object*()> work) {
    auto request = std::make_shared<AssetRequest>();
    AssetRequest* raw = request.get();  // run lives inside the request, so it must not own it
    // Remembers the generation at scheduling time. Reset raises the member, so work scheduled
    // before it sees a difference and is cancelled instead of loading into the emptied store.
    const uint64_t generation = m_generation;
    request->run = [this, raw, generation, work = std::move(work)] {
        if (generation != m_generation) {
            raw->cancelled = true;
            return;
        }
        // The result is stored before Complete, so whoever reacts to the completion can read it.
        raw->result = work();
        raw->operation->Complete();
    };
    // The posted function shares ownership, so the request survives until the frame comes even if
    // the caller has dropped its handle.
    Runtime::Instance().PostAfterFrames(1, [request] {
        if (request->run) {
            // Moved out and cleared before the call, so the work cannot run twice; if run is
            // already empty, nothing happens here.
            auto run = std::move(request->run);
            request->run = nullptr;
            run();
        }
    });
    return request;
}

AsyncOperationPtr AssetStore::ScheduleLabel(const std::string& label, std::type_index type, TypeCheck check,
                                            std::function<void(std::vector<Asset*>)> onDone) {
    // The label is resolved when the work runs, so addresses labelled in the meantime are
    // included. The assets go to onDone; the request's own result stays null.
    auto request = Schedule([this, label, type, check, onDone = std::move(onDone)]() -> Object* {
        std::vector<Asset*> found;
        const auto addresses = AddressesWithLabel(label);
        if (addresses.empty())
            Log::Error("AssetStore: no address carries the label '" + label + "'");
        // An address that fails is skipped, Acquire having logged it, so the list may be shorter
        // than the label's. Each asset in it carries a reference to be released later.
        for (const auto& address : addresses)
            if (Asset* a = Acquire(address, type, check, false))
                found.push_back(a);
        if (onDone)
            onDone(std::move(found));
        return nullptr;
    });
    return request->operation;
}

Asset* AssetStore::Keep(const std::string& key, std::unique_ptr<Asset> asset) {
    // Takes ownership and starts with the caller's reference. m_entries and m_keys describe the
    // same assets, so they have to be filled and erased together.
    Asset* raw = asset.get();
    Entry& e = m_entries[key];
    e.asset = std::move(asset);
    e.refCount = 1;
    m_keys[raw] = key;
    return raw;
}

Asset* AssetStore::Acquire(const std::string& address, std::type_index type, TypeCheck check,
                           bool builtInOnly) {
    // Single entry point for loading. A non-null result carries a reference for the caller, except
    // that repeated built-in loads share one.
    if (std::string bad = CheckAddress(address); !bad.empty()) {
        Log::Error("AssetStore: cannot load '" + address + "': " + bad);
        return nullptr;
    }
    // Registrations win over files of the same address; built-in loads skip them.
    if (!builtInOnly) {
        if (Asset* a = AcquireRegistered(address, type, check))
            return a;
    }
    return AcquireFile(address, type, check, builtInOnly);
}

Asset* AssetStore::AcquireRegistered(const std::string& address, std::type_index type, TypeCheck check) {
    auto& registered = Reg().registered;
    // The address is tried as given first, then without ".tpl".
    auto it = registered.find(address);
    if (it == registered.end())
        it = registered.find(TemplateKey(address));
    if (it == registered.end())
        return nullptr;
    // Uses the registered key, not the address asked for, so "ui/Shop" and "ui/Shop.tpl" share one
    // entry. The type is part of it, so requests for different types never share one.
    const std::string key = "code:" + it->first + "|" + type.name();
    if (auto e = m_entries.find(key); e != m_entries.end()) {
        ++e->second.refCount;
        return e->second.asset.get();
    }
    std::unique_ptr<Asset> asset = it->second.factory ? it->second.factory() : nullptr;
    if (!asset || !check(asset.get()))
        return nullptr;  // not this type: the address may still name a file
    asset->m_address = address;
    return Keep(key, std::move(asset));
}

Asset* AssetStore::AcquireFile(const std::string& address, std::type_index type, TypeCheck check,
                               bool builtInOnly) {
    // Finds the file, reuses its entry if one is held, and otherwise reads, builds and checks the
    // asset. Every failure is logged and gives null, without leaving an entry behind.
    Registry& reg = Reg();
    std::vector<std::string> searched;
    if (builtInOnly) {
        if (!reg.builtInRoot.empty())
            searched.push_back(reg.builtInRoot);
    } else {
        searched = reg.roots;
    }
    if (searched.empty()) {
        Log::Error("AssetStore: cannot load '" + address + "': no asset folder is set");
        return nullptr;
    }

    // The exact name comes before the suffixed ones. Since roots form the outer loop below, root
    // order outranks suffix order: any usable match in the first root beats an exact one in the
    // second.
    std::vector<std::string> candidates{address};
    for (const char* suffix : kSuffixes)
        candidates.push_back(address + suffix);

    fs::path chosen;
    const LoaderInfo* loader = nullptr;
    std::string skipped;  // a file that exists but cannot become the requested type
    for (const auto& root : searched) {
        for (const auto& name : candidates) {
            fs::path p = fs::path(root) / name;
            std::error_code ec;
            if (!fs::is_regular_file(p, ec))
                continue;
            auto li = reg.loaders.find(Lower(p.extension().string()));
            // A file of the wrong kind does not end the search, so a text file cannot hide an
            // image of the same name from a Sprite request. The first such file is kept for the
            // error message.
            if (li == reg.loaders.end() || !li->second.Accepts(type)) {
                if (skipped.empty())
                    skipped = p.string();
                continue;
            }
            chosen = p;
            // std::map nodes do not move, so this pointer stays good even if more loaders are
            // registered.
            loader = &li->second;
            break;
        }
        if (loader)
            break;
    }
    if (!loader) {
        std::string where;
        for (const auto& r : searched)
            where += (where.empty() ? "" : ", ") + r;
        std::string msg =
            "AssetStore: no " + TypeName(type) + " at address '" + address + "' (looked in " + where + ")";
        if (!skipped.empty())
            msg += "; " + skipped + " exists but cannot be loaded as " + TypeName(type);
        Log::Error(msg);
        return nullptr;
    }

    // Built from the file found, not from the address, so two addresses leading to the same file
    // share an entry. The type keeps a Sprite and a Texture2D made from one image apart.
    const std::string key = "file:" + chosen.string() + "|" + type.name();
    if (auto e = m_entries.find(key); e != m_entries.end()) {
        // Built-in loads hold one reference between them, however often they are repeated: one
        // ordinary load followed by two built-in loads gives a count of 2.
        if (builtInOnly) {
            if (!e->second.builtInHeld) {
                e->second.builtInHeld = true;
                ++e->second.refCount;
            }
        } else {
            ++e->second.refCount;
        }
        return e->second.asset.get();
    }

    AssetLoadContext ctx;
    ctx.address = address;
    ctx.path = chosen.string();
    ctx.extension = Lower(chosen.extension().string());
    ctx.requested = type;
    if (!ReadFile(chosen, ctx.contents)) {
        Log::Error("AssetStore: cannot read " + ctx.path + " for address '" + address + "'");
        return nullptr;
    }
    std::unique_ptr<Asset> asset = loader->load(ctx);
    if (!asset) {
        Log::Error("AssetStore: cannot load " + ctx.path + " for address '" + address +
                   "': " + (ctx.error.empty() ? "the loader produced nothing" : ctx.error));
        return nullptr;
    }
    // The loader's list of types is only a declaration; this tests the object itself.
    // InstantiateNow's static_cast relies on it.
    if (!check(asset.get())) {
        Log::Error("AssetStore: " + ctx.path + " for address '" + address + "' is not a " + TypeName(type));
        return nullptr;
    }
    if (asset->name().empty())
        asset->setName(Stem(ctx.path));
    // Records the address of the first load; a later load of the same entry through another
    // address does not change it.
    asset->m_address = address;
    asset->m_sourcePath = ctx.path;
    Asset* raw = Keep(key, std::move(asset));
    // The count of 1 set by Keep already is the built-in reference, so only the flag is missing.
    if (builtInOnly)
        m_entries[key].builtInHeld = true;
    return raw;
}

bool AssetStore::ReleaseKey(const std::string& key) {
    // Gives back one reference and frees the asset with the last. An unknown key returns false, as
    // when Reset has already emptied the store.
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return false;
    // Held entries count at least 1; 0 or less here means a release without its load.
    ENGINE_ASSERT(it->second.refCount > 0, "asset reference count");
    if (--it->second.refCount <= 0) {
        // Unhook first: the asset's destructor may call back into the store.
        std::unique_ptr<Asset> dying = std::move(it->second.asset);
        m_keys.erase(dying.get());
        m_entries.erase(it);
        dying.reset();
    }
    return true;
}

bool AssetStore::Release(const Asset* asset) {
    if (!asset)
        return false;
    auto it = m_keys.find(asset);
    if (it == m_keys.end()) {
        Log::Warning("AssetStore: release of an asset the store does not hold: '" + asset->name() + "'");
        return false;
    }
    // Passes a copy, because ReleaseKey may erase the m_keys element that holds the original
    // string.
    return ReleaseKey(std::string(it->second));
}

// Gives back only the reference held for built-in loads, so the asset stays while ordinary
// references remain. Without such a reference it returns false.
bool AssetStore::UnloadBuiltIn(const Asset* asset) {
    auto it = asset ? m_keys.find(asset) : m_keys.end();
    if (it == m_keys.end())
        return false;
    Entry& e = m_entries[it->second];
    if (!e.builtInHeld)
        return false;
    // Cleared before the release, since the entry e refers to may be gone after it.
    e.builtInHeld = false;
    return ReleaseKey(std::string(it->second));
}

// Null and assets the store does not hold count as 0.
int AssetStore::RefCount(const Asset* asset) const {
    auto it = asset ? m_keys.find(asset) : m_keys.end();
    if (it == m_keys.end())
        return 0;
    return m_entries.at(it->second).refCount;
}

// ---------------------------------------------------------------- instances

GameObject* AssetStore::InstantiateNow(const std::string& address, Transform* parent) {
    // Each tracked instance holds one reference to its template, taken by Acquire and remembered
    // by key in m_instances. Three instances alone make a count of 3, and the template outlives
    // the last of them.
    PurgeDeadInstances();
    auto* prefab = static_cast<Prefab*>(Acquire(address, typeid(Prefab), &IsA<Prefab>, false));
    if (!prefab)
        return nullptr;
    const std::string key = m_keys[prefab];
    GameObject* instance = prefab->Instantiate(parent);
    if (!instance) {
        // No instance came of it, so the reference just taken is returned.
        ReleaseKey(key);
        return nullptr;
    }
    m_instances.push_back(Tracked{instance, key});
    return instance;
}

GameObject* AssetStore::Instantiate(const std::string& address, Transform* parent) {
    return InstantiateNow(address, parent);
}

AssetHandle<GameObject> AssetStore::InstantiateAsync(const std::string& address, Transform* parent,
                                                     std::function<void(GameObject*)> onDone) {
    // The parent may be destroyed before the work runs; Ref then yields null. hadParent tells that
    // case from a call without a parent, so the instance does not turn up unparented by mistake.
    Ref<Transform> parentRef(parent);
    const bool hadParent = parent != nullptr;
    AssetHandle<GameObject> h(Schedule([this, address, parentRef, hadParent]() -> Object* {
        Transform* p = parentRef.get();
        if (hadParent && (!p || p->destroyRequested())) {
            Log::Warning("AssetStore: the parent for '" + address + "' was destroyed before it arrived");
            return nullptr;
        }
        return InstantiateNow(address, p);
    }));
    h.Completed(std::move(onDone));
    return h;
}

void AssetStore::PurgeDeadInstances() {
    // Instances destroyed by other means (a parent destroyed, a scene unloaded) give their reference back
    // here.
    for (size_t i = 0; i < m_instances.size();) {
        if (!m_instances[i].instance.get()) {
            // The key is taken and the element erased before the release, because freeing a
            // template may call back into the store. The index stays put, as the next element has
            // moved into this slot.
            std::string key = std::move(m_instances[i].templateKey);
            m_instances.erase(m_instances.begin() + static_cast<long>(i));
            ReleaseKey(key);
        } else {
            ++i;
        }
    }
}

bool AssetStore::ReleaseInstance(GameObject* instance) {
    if (!instance)
        return false;
    // Purging first leaves only live instances to search. An object not made by this store, or
    // already released, returns false and is not destroyed.
    PurgeDeadInstances();
    Ref<GameObject> ref(instance);
    auto it = std::find_if(m_instances.begin(), m_instances.end(),
                           [&](const Tracked& t) { return t.instance == ref; });
    if (it == m_instances.end())
        return false;
    std::string key = std::move(it->templateKey);
    // Untracked before it is destroyed, so a later purge cannot give the same reference back a
    // second time.
    m_instances.erase(it);
    Engine::Destroy(instance);
    ReleaseKey(key);
    return true;
}

bool AssetStore::IsTracked(GameObject* instance) {
    PurgeDeadInstances();
    Ref<GameObject> ref(instance);
    return instance && std::any_of(m_instances.begin(), m_instances.end(),
                                   [&](const Tracked& t) { return t.instance == ref; });
}

size_t AssetStore::trackedInstanceCount() {
    // Purges first, so instances destroyed elsewhere are not counted.
    PurgeDeadInstances();
    return m_instances.size();
}

AsyncOperationPtr AssetStore::LoadSceneAsync(const std::string& address, LoadSceneMode mode,
                                             bool activateOnLoad) {
    // Handed straight to the scene system; no entry or reference is kept here. With activateOnLoad
    // false, activation waits until allowSceneActivation is set.
    AsyncOperationPtr op = Runtime::Instance().scenes().LoadSceneAsync(address, mode);
    op->allowSceneActivation = activateOnLoad;
    return op;
}

void AssetStore::Reset() {
    // Frees every asset whatever its count, so pointers handed out earlier become invalid. Raising
    // the generation cancels requests still waiting; scene instances are no longer tracked but are
    // not destroyed.
    ++m_generation;
    m_instances.clear();
    m_keys.clear();
    // The entries are moved aside before they are destroyed, so a destructor that calls back into
    // the store finds empty maps and not one in the middle of being cleared.
    auto entries = std::move(m_entries);
    m_entries.clear();
    entries.clear();
}

}  // namespace Engine
