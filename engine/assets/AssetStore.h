#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace Engine {

class GameObject;
class Prefab;
class Transform;

// What a file loader is given, and where it reports why it produced nothing.
struct AssetLoadContext {
    std::string address;    // as requested
    std::string path;       // the file found for it
    std::string extension;  // of path, lower case with the dot: ".png"
    std::string contents;   // the file's bytes
    std::type_index requested = typeid(Asset);
    std::string error;  // set by a loader that returns null

    template <class T>
    bool Requests() const {
        return requested == std::type_index(typeid(T));
    }
    bool RequestsAnyType() const { return requested == std::type_index(typeid(Asset)); }
    // Reads the file beside path with the other extension (".json" for an atlas image); false when missing.
    bool ReadSibling(const std::string& extension, std::string& out) const;
};

// One load or instantiation request: its operation (for co_await) and, once done, its result.
struct AssetRequest {
    AsyncOperationPtr operation = std::make_shared<AsyncOperation>();
    Ref<Object> result;
    bool cancelled = false;     // the store was reset before the request ran; it never completes
    std::function<void()> run;  // does the work; emptied once started
};

// Typed handle on a request. Callbacks and results arrive on the main thread.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetRequest> r) : m_request(std::move(r)) {}

    bool valid() const { return static_cast<bool>(m_request); }
    bool isDone() const { return m_request && m_request->operation->isDone(); }
    // Null until done, on failure, and once the asset has been freed.
    T* result() const { return m_request ? static_cast<T*>(m_request->result.get()) : nullptr; }
    AsyncOperationPtr operation() const { return m_request ? m_request->operation : nullptr; }
    // Runs at once when already done. The callback holds the request weakly: the request owns the
    // operation that holds the callback, and a strong hold would keep a request that never completes (the
    // store reset, the runtime gone before the frame it waits for) alive for good. While the request runs,
    // its scheduled work holds it.
    void Completed(std::function<void(T*)> fn) const {
        if (!m_request || !fn)
            return;
        std::weak_ptr<AssetRequest> weak = m_request;
        m_request->operation->OnCompleted([weak, fn = std::move(fn)] {
            const std::shared_ptr<AssetRequest> r = weak.lock();
            fn(r ? static_cast<T*>(r->result.get()) : nullptr);
        });
    }
    // Does the remaining work inside this call (the frame waits) and returns the result; completion
    // callbacks run inside the call too.
    T* WaitForCompletion() const {
        if (m_request && m_request->run) {
            auto work = std::move(m_request->run);
            m_request->run = nullptr;
            work();
        }
        return result();
    }

private:
    std::shared_ptr<AssetRequest> m_request;
};

// Assets, templates and scenes by string address. Main thread only.
//
// An address resolves, in this order, to
//   1. a template or asset factory registered in code under it (a trailing ".tpl" is ignored for templates);
//   2. a file under the asset roots, the roots tried front to back and, within a root, the exact path and
//      then the address followed by each of kSuffixes in order. Only files whose loader can produce the
//      requested type count, so "Icons/Car" asked for as a Sprite skips "Icons/Car.json" for "Icons/Car.png".
// Addresses are relative: an empty one, an absolute one or one with a ".." part is refused.
//
// Each asset is loaded once per file (or registration) and requested type, and reference counted: every
// successful load adds one, Release takes one, and the asset is freed when the count reaches 0. Loaded
// assets are owned by the store and handed out as raw pointers; keep a Ref<> where the holder may outlive
// them. Asynchronous requests do their work and complete in the asynchronous-delivery phase of the next
// frame, never inside the call, so the frame of arrival is the same in every run. A failed load completes
// with null and logs an error naming the address.
class AssetStore {
public:
    using Loader = std::function<std::unique_ptr<Asset>(AssetLoadContext&)>;
    using Factory = std::function<std::unique_ptr<Asset>()>;
    using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

    static constexpr const char* kSuffixes[] = {".tpl", ".data", ".json", ".txt",         ".png", ".jpg",
                                                ".mp3", ".wav",  ".ogg",  ".spriteatlas", ".mat"};

    static AssetStore& Instance();

    // --- Registrations: process-wide, kept across Reset. ---

    // Loader for files with these extensions (with the dot, any case); replaces an earlier one for the same
    // extension. `produces` lists the types it can make (empty: any); a request for another type skips
    // such files while resolving.
    static void RegisterLoader(const std::vector<std::string>& extensions, Loader loader,
                               std::vector<std::type_index> produces = {});
    static bool HasLoader(const std::string& extension);
    // A template built in code; its Prefab is named after the address's last part.
    static void RegisterTemplate(const std::string& address, TemplateBuilder builder);
    // Any asset made in code (materials, meshes, palettes).
    static void RegisterAssetFactory(const std::string& address, Factory factory);
    static bool HasRegistration(const std::string& address);
    static void Unregister(const std::string& address);
    // True when the address names a registration or a file under the roots; loads nothing, logs nothing.
    static bool Exists(const std::string& address);

    // Asset roots, searched in order. Paths are made absolute. Adding a root that is present moves it.
    static void AddRoot(const std::string& path, bool front = false);
    static void RemoveRoot(const std::string& path);
    static void ClearRoots();
    static std::vector<std::string> roots();
    // The root of built-in resources (Resources); it is also added as a search root when missing.
    static void SetBuiltInRoot(const std::string& path);
    static std::string builtInRoot();

    static void SetLabel(const std::string& address, const std::string& label);
    static std::vector<std::string> AddressesWithLabel(const std::string& label);

    // --- Loading ---

    template <class T>
    AssetHandle<T> LoadAssetAsync(const std::string& address, std::function<void(T*)> onDone = {}) {
        AssetHandle<T> h(Schedule([this, address] { return Acquire(address, typeid(T), &IsA<T>, false); }));
        h.Completed(std::move(onDone));
        return h;
    }
    // Loads inside the call; null (and an error logged) on failure.
    template <class T>
    T* LoadAsset(const std::string& address) {
        return static_cast<T*>(Acquire(address, typeid(T), &IsA<T>, false));
    }
    // Loads every address carrying the label as T; onDone gets the ones that loaded, in label order.
    template <class T>
    AsyncOperationPtr LoadAssetsByLabel(const std::string& label,
                                        std::function<void(std::vector<T*>)> onDone) {
        return ScheduleLabel(label, typeid(T), &IsA<T>,
                             [onDone = std::move(onDone)](std::vector<Asset*> found) {
                                 if (!onDone)
                                     return;
                                 std::vector<T*> typed;
                                 typed.reserve(found.size());
                                 for (Asset* a : found)
                                     typed.push_back(static_cast<T*>(a));
                                 onDone(std::move(typed));
                             });
    }
    // Takes back one reference. False (with a warning) for an asset the store does not hold; null is ignored.
    bool Release(const Asset* asset);

    // From the built-in root only; the store keeps one reference for Resources, whatever the call count.
    template <class T>
    T* LoadBuiltIn(const std::string& path) {
        return static_cast<T*>(Acquire(path, typeid(T), &IsA<T>, true));
    }
    bool UnloadBuiltIn(const Asset* asset);

    // --- Instances of templates, tracked: each holds one reference to its template. ---

    // Local placement under parent (null: the root of the active scene).
    GameObject* Instantiate(const std::string& address, Transform* parent = nullptr);
    // When the parent given is gone by the time the template arrives, nothing is made and onDone gets null.
    AssetHandle<GameObject> InstantiateAsync(const std::string& address, Transform* parent,
                                             std::function<void(GameObject*)> onDone = {});
    // Destroys a tracked instance and releases its template; false when the object was not made here.
    bool ReleaseInstance(GameObject* instance);
    bool IsTracked(GameObject* instance);
    size_t trackedInstanceCount();

    // Scenes by address (the scene manager's registered builders).
    AsyncOperationPtr LoadSceneAsync(const std::string& address, LoadSceneMode mode = LoadSceneMode::Single,
                                     bool activateOnLoad = true);

    // --- State ---

    int RefCount(const Asset* asset) const;
    size_t loadedCount() const { return m_entries.size(); }
    // Drops every loaded asset and tracked instance record and cancels pending requests (tests, shutdown).
    // Registrations and roots stay.
    void Reset();

private:
    using TypeCheck = bool (*)(const Asset*);
    template <class T>
    static bool IsA(const Asset* a) {
        return dynamic_cast<const T*>(a) != nullptr;
    }

    struct Entry {
        std::unique_ptr<Asset> asset;
        int refCount = 0;
        bool builtInHeld = false;
    };
    struct Tracked {
        Ref<GameObject> instance;
        std::string templateKey;
    };

    AssetStore() = default;
    std::shared_ptr<AssetRequest> Schedule(std::function<Object*()> work);
    AsyncOperationPtr ScheduleLabel(const std::string& label, std::type_index type, TypeCheck check,
                                    std::function<void(std::vector<Asset*>)> onDone);
    Asset* Acquire(const std::string& address, std::type_index type, TypeCheck check, bool builtInOnly);
    Asset* AcquireRegistered(const std::string& address, std::type_index type, TypeCheck check);
    Asset* AcquireFile(const std::string& address, std::type_index type, TypeCheck check, bool builtInOnly);
    Asset* Keep(const std::string& key, std::unique_ptr<Asset> asset);
    bool ReleaseKey(const std::string& key);
    GameObject* InstantiateNow(const std::string& address, Transform* parent);
    void PurgeDeadInstances();

    std::unordered_map<std::string, Entry> m_entries;
    std::unordered_map<const Asset*, std::string> m_keys;
    std::vector<Tracked> m_instances;
    uint64_t m_generation = 0;
};

}  // namespace Engine
