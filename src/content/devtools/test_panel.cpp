/*
 * Lays out the tuning panel of a ride and wires its widgets to one `GameplayTestScript`. The
 * script sits on the root, and sliders and buttons call its methods, while it keeps links to the
 * texts that it fills. The panel starts hidden; a separate bar holds the button that shows and
 * hides it, next to the frame rate.
 */
#include "content/devtools/test_panel.h"

#include "content/devtools/test_scenes.h"
#include "devtools/debug_hud.h"
#include "devtools/ride/gameplay_test_script.h"
#include "engine/scene/scene_manager.h"

namespace pellion {
namespace {

using namespace ui::anchor;
using Script = GameplayTestScript;

struct Tuning {
    const char* name;
    const char* words;
    float most;
    float value;
    // The script's methods take the slider itself rather than its value, so the table can name a
    // method directly.
    void (Script::*change)(const ui::Slider&);
};

void addSlider(ui::Builder sliders, Script& script, const Tuning& tuning)
{
    const auto line = sliders.row("line", 16);
    line.caption("words", tuning.words).size(120, 28).align(left);
    auto& slider = line.slider(tuning.name, 0, tuning.most).size(170, 36).get<ui::Slider>();
    slider.setValue(tuning.value);
    // The start value is set before this listener is added, so building the panel changes nothing
    // in the script. `tuning` is copied, because the entries in `addTuning` are temporaries that
    // end with each call.
    slider.onValueChanged.add(script, [&script, &slider, tuning](float) { (script.*tuning.change)(slider); });
}

void addTuning(ui::Builder panel, Script& script)
{
    const auto tuning = panel.row("tuning", 24);
    const auto sliders = tuning.column("sliders", 4);
    addSlider(sliders, script, {"leanSlider", "Lean", 1, 0.35f, &Script::ChangeMaxSteer});
    addSlider(sliders, script, {"cameraSlider", "Camera slide", 2, 0.5f, &Script::ChangeCamDuration});
    addSlider(sliders, script, {"rotationSlider", "Bar turn", 50, 20, &Script::ChangeRotationSpeed});
    addSlider(sliders, script, {"resetSlider", "Bar return", 5, 0.1f, &Script::ChangeResetSpeed});
    addSlider(sliders, script, {"minInputSlider", "Least input", 1, 0.1f, &Script::SetMinInput});
    addSlider(sliders, script, {"moveSpeedSlider", "Demo speed", 75, 10, &Script::ChangeMoveSpeed});
    addSlider(sliders, script, {"steerSlider", "Demo steer", 20, 5, &Script::ChangeSteer});

    const auto readOuts = tuning.column("readOuts", 8);
    // The texts show a dash until the script writes to them.
    const auto addReadOut = [&readOuts](const char* name) {
        return readOuts.body(name, "-").fontSize(19).size(230, 44).align(left);
    };
    script.maxSteerSliderText = addReadOut("maxSteerSliderText");
    script.rotationSliderText = addReadOut("rotationSliderText");
    script.minInputText = addReadOut("minInputText");
    script.moveSpeedtext = addReadOut("moveSpeedtext");
    script.steerSliderText = addReadOut("steerSliderText");
}

void addButtons(ui::Builder panel, Script& script)
{
    const auto outcomes = panel.row("outcomes", 8);
    addToolButton(outcomes, "testCompleteButton", "COMPLETE", [&script] {
        script.LevelComplete();
    }).color(palette::green);
    addToolButton(outcomes, "testCrashedButton", "CRASHED", [&script] { script.Crashed(); }).color(palette::red);
    addToolButton(outcomes, "testDeadButton", "DEAD", [&script] { script.Dead(); }).color(palette::red);
    addToolButton(outcomes, "testTimeUpButton", "TIME UP", [&script] { script.TimeUp(); }).color(palette::red);

    const auto tools = panel.row("tools", 8);
    addToolButton(tools, "testTimeButton", "MORE TIME", [&script] { script.SetTime(); });
    addToolButton(tools, "testCurveButton", "CAMERA CURVE", [&script] { script.BikeCurveButtonClick(0); });
    addSceneButton(tools, "carSelectButton", "CAR SELECT", testScenes::carSelect);
    addSceneButton(tools, "probesButton", "PROBES", testScenes::probes);
}

}  // namespace

ui::Builder addToolButton(ui::Builder parent, std::string name, std::string words, std::function<void()> action)
{
    const auto button = parent.secondaryButton(std::move(name), std::move(words)).size(136, 42).fontSize(22);
    // The button's own object is the listener, so a caller needs no object of its own to tie the
    // action to.
    return button.onClick(button.object(), std::move(action));
}

ui::Builder addSceneButton(ui::Builder parent, std::string name, std::string words, std::string scene)
{
    return addToolButton(parent, std::move(name), std::move(words), [scene] { scenes().load(scene); });
}

GameplayTestScript& addTestPanel(ui::Builder parent)
{
    const auto root = parent.group("testTools");
    // On the root rather than the panel, so that hiding the panel does not switch the script off.
    auto& script = root.add<Script>();

    const auto panel = root.panel("testPanel").asColumn(10).padding(ui::Insets::all(16)).fitContent().hidden();
    panel.at(centre, {0, 20}).opacity(0.8f);  // the ride goes on behind it
    addTuning(panel, script);
    addButtons(panel, script);

    const auto bar = root.row("testBar", 12).at(left, {theme::margin, 0});
    // The lambda keeps a reference to the scene object, not to the local builder, which is gone by
    // the time of a click. The bar lies outside the panel, or the press that hides the panel would
    // take this button along.
    addToolButton(bar, "testPanelButton", "TEST", [&shown = panel.object()] {
        shown.setActive(!shown.isActive());
    }).width(84);

    const auto frameRate = bar.number("frameRateText", "").fontSize(22);
    frameRate.add<DebugHUD>().text = frameRate;
    return script;
}

}  // namespace pellion
