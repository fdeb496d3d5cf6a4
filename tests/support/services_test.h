/*
 * Gives a test a world in which the platform's outgoing calls end up in vectors that it can check.
 * The constructor copies the configuration and hooks up both recorders; the destructor undoes the
 * link opener and the configuration. A test normally calls `addServices` before `tap`, which needs
 * its widget to be there already.
 */
#pragma once

#include "content/services/service_objects.h"
#include "core/configuration.h"
#include "engine/input/events.h"
#include "engine/net/links.h"
#include "engine/storage/preferences.h"
#include "engine/ui/inspection.h"
#include "kits/analytics/analytics.h"
#include "support/game_test.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace pellion {

/// A world for the platform services, which records the analytics events sent and the links opened.
class ServicesTest : public GameTest {
protected:
    ServicesTest() : shipped_(configuration())
    {
        analytics::eventLogged.add(world_, [this](const std::string& name) { events_.push_back(name); });
        setLinkOpener([this](const std::string& address) { links_.push_back(address); });
    }

    ~ServicesTest() override
    {
        // The opener captures `this`, so it must be gone before the fixture is.
        setLinkOpener({});
        configuration() = shipped_;
    }

    void addServices()
    {
        build(addServiceObjects);
        stepFrames();
    }

    void tap(const std::string& widget)
    {
        const auto point = ui::tapPoint(widget);
        // A failed assertion leaves only `tap`; the calling test goes on.
        ASSERT_TRUE(point) << widget;
        for (const auto action : {input::PointerEvent::Action::Down, input::PointerEvent::Action::Up}) {
            input::inject(input::PointerEvent{action, *point});
            stepFrames();
        }
    }

    LogCapture log_;
    std::vector<std::string> events_;
    std::vector<std::string> links_;

private:
    Configuration shipped_;
};

}  // namespace pellion
