#pragma once

#include "core/ui/pop_up_base.h"

namespace VXServer {

/// Shown when the back end no longer serves this version of the app. It lives here for the sake of the store link.
class PopupForceUpgrade : public VXCore::PopUpBase {
public:
    /// Opens the game's store page; the pop-up stays.
    void OnUpgradePressed();

private:
    void OnCreate() override;
};

} // namespace VXServer
