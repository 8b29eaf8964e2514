/*
 * Resolves node paths, reports errors and queues links for a layout under construction; links run
 * later, each under the node path that was current when it was queued.
 */
#include "engine/ui/UILayoutContext.h"

#include "engine/core/Log.h"

namespace Engine {

UILayoutContext::UILayoutContext(GameObject* root, std::string templateName)
    : m_root(root), m_templateName(std::move(templateName)) {}

Transform* UILayoutContext::Find(std::string_view path) const {
    if (!m_root)
        return nullptr;
    if (path.empty() || path == ".")
        return m_root->transform();
    return m_root->transform()->Find(std::string(path));
}

void UILayoutContext::Defer(std::function<void()> link) {
    m_deferred.push_back(Deferred{m_nodePath, std::move(link)});
}

void UILayoutContext::Error(const std::string& message) {
    ++m_errors;
    Log::Error("UI layout \"" + m_templateName + "\", node \"" + (m_nodePath.empty() ? "." : m_nodePath) +
               "\": " + message);
}

void UILayoutContext::RunDeferred() {
    // Links may defer more links; run until none are left.
    for (size_t i = 0; i < m_deferred.size(); ++i) {
        // Copied, not referenced: the link may call Defer, whose push_back can reallocate
        // m_deferred while this entry is still running.
        Deferred d = m_deferred[i];
        m_nodePath = d.nodePath;
        d.link();
    }
    m_deferred.clear();
}

}  // namespace Engine
