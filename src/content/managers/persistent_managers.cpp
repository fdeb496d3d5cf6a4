/*
 * Adds the managers that outlast a single scene, giving each its own child object. The data
 * managers go in first and the others follow. The text styles are also defined here, through three
 * small helpers that fix the font and the effects for headings, contents and buttons, so that an
 * entry in the list needs only a size and a colour.
 */
#include "content/managers/persistent_managers.h"

#include "content/managers/data_managers.h"
#include "content/managers/sound_manager_setup.h"
#include "content/rewards/gift_popup.h"
#include "content/theme/theme.h"
#include "core/messages/text_styles.h"
#include "devtools/time_debugger.h"

namespace pellion {
namespace {

Style headingStyle(int size, Color color)
{
    return {.font = theme::displayFont(),
            .fontSize = size,
            .fontColor = color,
            .ifOutline = true,
            .outlineColor = palette::ink};
}

Style contentStyle(int size, Color color)
{
    return {.font = theme::textFont(), .fontSize = size, .fontColor = color};
}

Style buttonStyle(int size, Color color)
{
    // The shadow depends on the text's colour: the ink style of size 46 goes without one, while
    // the two white styles get a glass-coloured one.
    return {.font = theme::displayFont(),
            .fontSize = size,
            .fontColor = color,
            .ifShadow = color != palette::ink,
            .shadowColor = palette::glass};
}

void addTextStyles(SceneObject& scene)
{
    auto& manager = scene.addChild("GameUIStyleManager").add<GameUIStyleManager>();
    // The data managers run at -1000 and so still come before this one.
    manager.runOrder = -1;  // before the texts that ask it
    // The three rows are headings, contents and buttons, and each runs from its largest size to
    // its smallest.
    manager.styles = {
        headingStyle(72, palette::white), headingStyle(40, palette::white), headingStyle(32, palette::gold),
        contentStyle(28, palette::white), contentStyle(24, palette::white), contentStyle(19, palette::muted),
        buttonStyle(46, palette::ink),    buttonStyle(38, palette::white),  buttonStyle(28, palette::white),
    };
}

}  // namespace

void addPersistentManagers(SceneObject& scene)
{
    addDataManagers(scene);
    addTextStyles(scene);
    addSoundManager(scene);
    addGiftPopup(scene);
    scene.addChild("TimeDebugger").add<TimeDebugger>();
}

}  // namespace pellion
