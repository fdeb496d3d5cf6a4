#pragma once

#include "engine/net/web_request.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class UpdateManager;

/// Keeps the folder of cross-promotion pictures filled from the content server, when the configuration names one.
/// Its object also carries an `UpdateManager`.
class CPPluginInitializer final : public Behaviour {
public:
    static inline Ref<CPPluginInitializer> instance;

    bool loadInSequence = false;  // show the pictures in turn, not at random
    bool everyHideNewImage = false;
    float timeToRecheckInSecondsIfDownloadFails = 60;
    WebLimits limits{.maxBytes = 16 << 20, .timeout = 120};

    Ref<UpdateManager> updateManager;
    std::string bundleID;
    std::string downloadDirectoryPath;
    std::string fileToDownLoadPath;
    std::string downloadedFilePath;
    bool downloadedSuccessfully = false;  // in this run

    /// The archive is only ever kept after it has been unpacked.
    bool hasArchive() const;
    void DeleteAndRedownload();

private:
    void onCreate() override;
    void onEnable() override;
    void prepareFolder();
    void emptyFolder();
    bool mayDownload() const;
    void startDownload();
    Routine download();
    bool install(const std::string& archive);

    RoutineHandle download_;
};

}  // namespace pellion
