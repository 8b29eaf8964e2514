#pragma once

namespace NimbusFramework {

// Something that holds scene objects or store references and gives them back on request.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace NimbusFramework
