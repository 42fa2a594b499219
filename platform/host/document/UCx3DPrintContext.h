#pragma once

/// The settings of the host's 3D-print command.
class UCx3DPrintContext {
public:
    struct ScalingData {
        /// The size of the print over that of the model.
        double scale = 1;
    };

    static UCx3DPrintContext& Get();

    const ScalingData& GetScalingData() const { return scaling_; }

    // Authoring.
    void SetScale(double scale) { scaling_.scale = scale; }

private:
    ScalingData scaling_;
};
