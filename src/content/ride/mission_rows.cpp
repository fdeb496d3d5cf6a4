#include "content/ride/mission_rows.h"

#include "content/theme/builder.h"
#include "core/global_game_manager.h"
#include "engine/animation/animator.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "progression/missions/gp_mission_item.h"
#include "progression/missions/pause_mission_item.h"

#include <array>

namespace pellion {
namespace {

using namespace ui::anchor;

/// Only the career puts a finish line, badges and a marked car on the road.
bool canBeDone(const MissionToComplete& mission)
{
    using enum MissionObjectiveType;
    const bool needsCareer = mission.requiresSpecificVehicle || mission.missionObjectiveType == FINISHLINE ||
                             mission.missionObjectiveType == POLICEBADGE;
    const SelectedMainModeType mode = globalProgress().selectedGameMode;
    return !needsCareer || mode == SelectedMainModeType::CAREER;
}

/// Gives a row its mission's icon, and keeps its bar as full as the mission is done. It hides a hopeless one.
class MissionRowLook final : public Behaviour {
public:
    Ref<ui::Image> icon;
    Ref<ui::Image> bar;

private:
    void onStart() override
    {
        row_ = object().get<MissionItem>();
        icon->sprite = iconSprite(missionIcon(row_->missionType));
        object().setActive(canBeDone(*row_->currentMissionData));
    }

    void onLateUpdate() override
    {
        const MissionToComplete& mission = *row_->currentMissionData;
        bar->fillAmount = mission.isComplete() ? 1 : mission.currentProgress / mission.missionProgressToComplete;
        bar->color = mission.isComplete() ? palette::green : palette::cyan;
    }

    Ref<MissionItem> row_;
};

/// Makes the root a slanted plate with an icon on the left and a thin bar along its foot.
ui::Builder addPlate(SceneObject& root, Vec2 size, Color color, float iconSize)
{
    const auto row = ui::Builder(root).size(size.x, size.y);
    // A HUD row fades its first image when it is done; the second keeps its faded words readable.
    for (int layer = 0; layer < 2; ++layer) {
        auto& face = row.add<ui::Image>();
        face.color = color;
        face.cornerRadius = 8;
        face.slant = theme::slant;
        face.blocksPointer = false;
    }

    auto& look = row.add<MissionRowLook>();
    look.icon = row.icon("icon", Icon::Missions, iconSize).color(palette::cyan).at(left, {iconSize / 2, 1});
    look.bar = row.shape("bar", palette::cyan, {size.x - 16, 3}).at(bottom, {-size.y * theme::slant / 2, 0});
    return row;
}

/// The green tick of a mission that is done. Its first child springs up when it is shown.
ui::Builder addDoneMark(ui::Builder row, float size)
{
    const auto mark = row.group("missionCompleteObject").size(size, size).hidden();
    const auto disc = mark.shape("disc", palette::green, Vec2(size), 999);
    disc.icon("tick", Icon::Tick, size * 0.66f);
    const auto spring = [](SceneObject& object) -> Tween& {
        return tweenScale(object, Vec3(1), 0.35f).from(Vec3(0)).ease(Ease::OutBack).unscaled();
    };
    disc.add<DesignerTween>(spring).autoPlay = DesignerTween::AutoPlay::Once;
    return mark;
}

/// It starts late, so that a score, which restarts it many times a second, does not tremble.
Tween& pulse(SceneObject& number)
{
    return tweenScale(number, Vec3(1.35f), 0.12f).delay(0.15f).loops(2, Loop::Yoyo);
}

void addCompletionAnimation(GPMissionItem& item)
{
    constexpr float length = 0.5f;  // seconds
    const auto nudge = [&item](SceneObject& row, float time) {
        item.missionProgressObject->hide();
        item.missionCompleteObject->show();
        row.setLocalPosition({28 * std::sin(pi * time / length), 0, 0});
    };
    auto& animator = item.object().add<Animator>();
    animator.addState({"open", {}});
    animator.addState({"done", {.length = length, .pose = nudge}});
    animator.addTransition({.to = "done", .parameter = "missioncomplete"});
}

void buildHudRow(SceneObject& root)
{
    const auto row = addPlate(root, {380, 44}, palette::glass, 28);
    auto& item = row.add<GPMissionItem>();
    item.missionProgressObject = row.part("icon");
    item.missionCompleteObject = addDoneMark(row, 30).at(left, {13, 1});
    item.missionText = row.heading("missionText", "").fontSize(25).stretch({52, 4, 122, 6}).align(left);

    const auto progress = row.number("missionProgressText", "").fontSize(24).color(palette::gold).size(104, 34);
    progress.at(right, {-14, 1}).align(right).add<DesignerTween>(pulse);
    item.missionProgressText = progress;
    addCompletionAnimation(item);
}

void buildListRow(SceneObject& root)
{
    const auto row = addPlate(root, {580, 68}, palette::raised, 42);
    auto& item = row.add<PauseMissionItem>();
    const auto words = row.column("words", 0).stretch({80, 2, 64, 5}).align(left);
    item.missionText = words.heading("missionText", "").fontSize(31).size(436, 34).align(left);

    const auto progress = words.row("missionProgressObject", 0);
    item.missionProgressObject = progress;
    item.missionCurrentProgressText = progress.caption("missionCurrentProgressText", "").color(palette::gold);
    item.missionTotalProgressText = progress.caption("missionTotalProgressText", "");
    item.missionCompleteObject = addDoneMark(row, 42).at(right, {-20, 1});

    const auto skip = row.secondaryButton("skipMission", "").withPicture("ui/rewards/coin").size(140, 52);
    item.skipMission = skip.fontSize(28).at(right, {-14, 1});
    item.skipCoinsText = skip;
}

}  // namespace

Icon missionIcon(MissionObjectiveType objective)
{
    using enum Icon;
    constexpr std::array byObjective = {Finish,   Overtake, Distance, Wheelie, Star,  Speedometer, NearMiss,
                                        Oncoming, WrongWay, Combo,    Wheelie, Badge, Cone,        Target};
    return byObjective.at(static_cast<std::size_t>(objective));
}

Template hudRowTemplate()
{
    return {"gpMissionItem", buildHudRow};
}

Template listRowTemplate()
{
    return {"pauseMissionItem", buildListRow};
}

}  // namespace pellion
