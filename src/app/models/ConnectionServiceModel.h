/*
 * Creates two services on init, hands them to the injector to keep, and gives out references to
 * them. init must come before either service getter, since both pointers are null until then.
 */
#pragma once

#include "app/models/IConnectionServiceModel.h"

#include <memory>

namespace tessaro {

/// Makes the online gateway and the pass-and-play service, and keeps them.
class ConnectionServiceModel : public IConnectionServiceModel {
public:
    void init(platform::Injector& injector) override;

    [[nodiscard]] IServerConnectionService& syndarConnectionService() const override { return *_online; }
    [[nodiscard]] IServerConnectionService& passAndPlayConnectionService() const override { return *_passAndPlay; }

    [[nodiscard]] bool connectionStateAtUnmapping() const override { return _connectionStateAtUnmapping; }
    void setConnectionStateAtUnmapping(bool wasConnected) override { _connectionStateAtUnmapping = wasConnected; }

private:
    // Called from init rather than from the constructor, so a subclass's override is the one that
    // runs.
    [[nodiscard]] virtual std::shared_ptr<IServerConnectionService> createOnlineService(platform::Injector& injector);

    // Both point to objects that the injector keeps; the model deletes neither.
    IServerConnectionService* _online = nullptr;
    IServerConnectionService* _passAndPlay = nullptr;
    bool _connectionStateAtUnmapping = false;
};

}  // namespace tessaro
