#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Text;
}

/// Notes that the opponent has finished, and answers the back key.
class GameController final : public Behaviour {
public:
    Ref<SceneObject> gameOverPanel;
    Ref<ui::Text> resultText;
    bool HasOpponentFinished = false;

    void ShowGameOverPanel();
    void Restart();

private:
    void onUpdate() override;
};

}  // namespace pellion
