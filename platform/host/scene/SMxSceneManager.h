#pragma once

#include <optional>

#include "host/scene/GRxDrawTarget.h"
#include "host/store/RSeProcess.h"

class SMxTextStyleManager {
public:
    /// What text is being laid out for; null unless the host has chosen something.
    const GRxDrawTarget* GetDrawTarget() const { return target_ ? &*target_ : nullptr; }

    // Authoring.
    void SetDrawTarget(const GRxDrawTarget& target) { target_ = target; }

private:
    std::optional<GRxDrawTarget> target_;
};

/// What the scenes of all documents share.
class SMxSceneManager {
public:
    SMxTextStyleManager& GetTextStyleManager() { return textStyles_; }

private:
    SMxTextStyleManager textStyles_;
};

namespace SMxDataUtil {

/// Null in a host that has never laid out a scene.
inline SMxSceneManager* GetSceneManager() { return RSeProcess::Current().FindState<SMxSceneManager>(); }

}  // namespace SMxDataUtil
