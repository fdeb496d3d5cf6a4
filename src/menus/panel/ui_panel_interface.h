#pragma once

namespace pellion {

/// A panel of the panel menu.
class IUIPanelInterface {
public:
    /// The menu has just opened it.
    virtual void panelEnabled() = 0;

protected:
    ~IUIPanelInterface() = default;
};

}  // namespace pellion
