/*
 * Lists the pictures in the initializer's folder when enabled, picks one in turn or at random and
 * loads it into the image. The index picked stays in random, so OpenURL builds its link from the
 * same file name that was loaded. The button starts hidden, and ShowAdButton has no effect until
 * pickAndLoad has run to its end.
 */
#include "services/cross_promotion/cp_plugin.h"

#include "core/configuration.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "engine/net/links.h"
#include "engine/render/texture.h"
#include "engine/storage/data_error.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "services/cross_promotion/cp_plugin_initializer.h"
#include "services/cross_promotion/update_manager.h"

#include <filesystem>

namespace pellion {
namespace {

namespace fs = std::filesystem;

constexpr char sequenceKey[] = "adImageLoadSequence";

ui::Sprite readPicture(const std::string& path)
{
    std::error_code meansNo;
    logInfo("file exists: {}", toText(fs::exists(path, meansNo)));
    try {
        return ui::Sprite(Texture::fromEncoded(readFile(path)));
    } catch (const DataError&) {
        // OpenURL tests for this empty sprite, so a picture that could not be read leads to no
        // store page.
        return {};
    }
}

std::string without(std::string text, std::string_view piece)
{
    // The search goes on from the place of the cut. The piece must not be empty, or it would be
    // found at the same place for ever.
    for (std::size_t at = 0; (at = text.find(piece, at)) != std::string::npos;)
        text.erase(at, piece.size());
    return text;
}

}  // namespace

void CPPlugin::onCreate()
{
    if (instance)
        object().destroy();
    else
        instance = this;
    updateManager = object().get<UpdateManager>();
    adButton = object().child(0);
    adButton->hide();
}

void CPPlugin::onEnable()
{
    const auto initializer = CPPluginInitializer::instance;
    // An archive kept from an earlier run is enough, so pictures can appear without a download in
    // this one.
    if (!initializer || (!initializer->downloadedSuccessfully && !initializer->hasArchive())) {
        logInfo("CP Plugin Not Initialized");
        return;
    }
    listPictures();
    pickAndLoad();
}

void CPPlugin::listPictures()
{
    logInfo("************* CP Plugin: Getting File Names");
    fileNames.clear();
    std::error_code meansNone;
    // With the error code, a folder that cannot be opened gives an empty listing instead of an
    // exception.
    for (const auto& file : fs::directory_iterator(CPPluginInitializer::instance->downloadDirectoryPath, meansNone)) {
        const fs::path extension = file.path().extension();
        // The archive itself lies in this folder too, and the extension test keeps it out. The
        // test minds case, so ".PNG" is passed over.
        if (file.is_regular_file(meansNone) && (extension == ".png" || extension == ".jpg"))
            fileNames.push_back(file.path().filename());
    }
    // A folder is listed in no set order, which would upset the sequence.
    std::ranges::sort(fileNames);
    for (const std::string& name : fileNames)
        logInfo("****** CP Plugin: Loaded File: {}", name);
}

void CPPlugin::pickAndLoad()
{
    const auto initializer = CPPluginInitializer::instance;
    const int count = static_cast<int>(fileNames.size());
    if (initializer->loadInSequence) {
        const int last = preferences().getInt(sequenceKey);
        // With 4 pictures, a stored 1 leads to 2 and a stored 3 goes back to 0. A stored 9, left
        // from a larger set, also gives 0.
        random = last >= 0 && last < count - 1 ? last + 1 : 0;
    } else {
        random = effectsRandom().range(0, count);
    }
    // Stored after a random pick as well, so a change to showing in turn carries on from there.
    preferences().setInt(sequenceKey, random);
    if (count == 0)
        return;

    logInfo("Loading Images");
    adImage->sprite = readPicture(initializer->downloadDirectoryPath + fileNames.at(random));
    filesLoadedAndReady = true;
    logInfo("****** CP Plugin: Files Loaded And Ready: True");
}

void CPPlugin::ShowAdButton()
{
    if (filesLoadedAndReady)
        adButton->show();
}

void CPPlugin::HideAdButton()
{
    if (!filesLoadedAndReady)
        return;
    adButton->hide();
    if (CPPluginInitializer::instance && CPPluginInitializer::instance->everyHideNewImage)
        pickAndLoad();
}

void CPPlugin::OpenURL()
{
    const std::string& store = configuration().links.storeDetails;
    if (fileNames.empty() || !adImage->sprite || store.empty())
        return;
    const std::string& name = fileNames.at(random);
    // The file name without its extension completes the link, so "racer.jpg" adds "racer" to the
    // store address.
    openLink(store + escapeForLink(without(name, name.find(".png") != std::string::npos ? ".png" : ".jpg")));
}

}  // namespace pellion
