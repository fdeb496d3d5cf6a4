#pragma once

#include "core/singleton.h"

#include <future>
#include <map>

namespace pellion {

/// Applies the remote values that the preferences have cached. The game has no server to fetch new ones from.
class RemoteConfigDataFetcher final : public PersistentFindOrCreateSingleton<RemoteConfigDataFetcher> {
public:
    // What a fetch would deliver.
    static inline bool canApplyChanges = false;
    static inline std::string levelsOrder;

    void FetchData();

private:
    void onStart() override;
    Routine FetchRemoteConfigData();

    std::map<std::string, std::string> defaults_;
    std::future<void> fetchTask;
};

}  // namespace pellion
