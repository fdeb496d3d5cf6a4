/*
 * Downloads one zip archive named after the application, unpacks it into a persistent folder and
 * stores the archive there as the sign that the folder is filled. When that file exists, onEnable
 * has the update manager check the date; otherwise it starts a download. The download routine
 * repeats until install succeeds, and one routine handle keeps two of them from running together.
 */
#include "services/cross_promotion/cp_plugin_initializer.h"

#include "core/configuration.h"
#include "engine/base/log.h"
#include "engine/net/zip_archive.h"
#include "engine/storage/persistent_folder.h"
#include "services/cross_promotion/update_manager.h"

#include <filesystem>

namespace pellion {
namespace {

const std::string folderName = "CP Plugin/";

}  // namespace

void CPPluginInitializer::onCreate()
{
    bundleID = configuration().applicationId;
    if (bundleID.empty()) {
        logInfo("Please provice bundle id");
        return;
    }
    updateManager = object().get<UpdateManager>();
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    object().keepAcrossScenes();
}

void CPPluginInitializer::onEnable()
{
    // An instance that onCreate turned away, as a duplicate or for want of a bundle id, must not
    // touch the folder.
    if (instance.get() != this)
        return;
    prepareFolder();
    if (hasArchive())
        updateManager->CheckForDayUpdate();
    else
        startDownload();
}

bool CPPluginInitializer::hasArchive() const
{
    std::error_code meansNo;
    return std::filesystem::is_regular_file(downloadedFilePath, meansNo);
}

void CPPluginInitializer::DeleteAndRedownload()
{
    // The old pictures are given up only when a download may follow; otherwise the folder would
    // stay empty.
    if (hasArchive() && mayDownload())
        emptyFolder();
    startDownload();
}

void CPPluginInitializer::prepareFolder()
{
    downloadDirectoryPath = PersistentFolder::current().pathOf(folderName);
    fileToDownLoadPath = configuration().servers.crossPromotion + bundleID + ".zip";
    downloadedFilePath = downloadDirectoryPath + bundleID + ".zip";
    std::error_code shownByTheUnpacking;
    if (mayDownload())
        std::filesystem::create_directories(downloadDirectoryPath, shownByTheUnpacking);
}

void CPPluginInitializer::emptyFolder()
{
    std::error_code leftoversDoNoHarm;
    std::filesystem::remove_all(downloadDirectoryPath, leftoversDoNoHarm);
    // The removal takes the folder itself as well, so it has to be made again before anything can
    // be unpacked into it.
    prepareFolder();
}

bool CPPluginInitializer::mayDownload() const
{
    return !configuration().servers.crossPromotion.empty() && !PersistentFolder::current().isHeldByAnotherCopy();
}

void CPPluginInitializer::startDownload()
{
    // A routine still waiting for its next try would otherwise go on beside the new one and write
    // to the same folder.
    stop(download_);
    if (mayDownload())
        download_ = start(download());
}

Routine CPPluginInitializer::download()
{
    // The first try starts at once, with a wait of 0. Each later one waits the recheck time, which
    // is 60 seconds unless it has been set otherwise.
    for (float wait = 0;; wait = timeToRecheckInSecondsIfDownloadFails) {
        co_await seconds(wait);
        logInfo("************* CP Plugin: Downloading");
        const WebRequest request(WebRequest::Method::Get, fileToDownLoadPath, limits);
        co_await request.finished();

        const WebResponse& response = request.response();
        if (!response.succeeded())
            logError("{}", response.error());
        else if (install(response.body))
            co_return;
        logInfo("************* CP Plugin: Retrying in{}{} seconds", response.networkError.empty() ? " " : "",
                timeToRecheckInSecondsIfDownloadFails);
    }
}

bool CPPluginInitializer::install(const std::string& archive)
{
    logInfo("************* CP Plugin: Download Complete");
    try {
        unpackZip(archive, downloadDirectoryPath);
    } catch (const ZipError& error) {
        logError("The cross-promotion archive was refused: {}", error.what());
        // Clears whatever the refused archive may have left behind before the next try.
        emptyFolder();
        return false;
    }
    // Has to come after the unpacking, because hasArchive looks for nothing but this file. If the
    // write fails, install returns false and the download is tried again.
    downloadedSuccessfully = PersistentFolder::current().write(folderName + bundleID + ".zip", archive);
    return downloadedSuccessfully;
}

}  // namespace pellion
