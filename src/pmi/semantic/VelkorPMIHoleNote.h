#pragma once

#include "pmi/semantic/VelkorPMIDimensionSize.h"

/// A hole or thread note. It gives the hole's diameter, with the tolerance that the note shows.
class VelkorPMIHoleNote final : public VelkorPMIDimensionSize {
public:
    using VelkorPMIDimensionSize::VelkorPMIDimensionSize;

private:
    bool FillMeasure(PMI3DAExtensionData::MeasureWithTolerance& measure) const override;
};
